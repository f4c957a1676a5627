# Writes OUT/sw.js from TEMPLATE: the list of the web app's files to cache, and a
# version from their contents, so that a new build replaces the cached copy and an
# unchanged one keeps it.
file(GLOB_RECURSE files RELATIVE ${OUT} ${OUT}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(list "")
foreach(file ${files})
  file(SHA256 ${OUT}/${file} digest)
  string(APPEND digests ${digest})
  string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PERICO_WEB_VERSION)
set(PERICO_WEB_FILES "${list}")
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)
