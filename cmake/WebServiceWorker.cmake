# Writes OUT/sw.js from TEMPLATE: the list of the web app's files to cache, and a
# version from their contents, so that a new build replaces the cached copy and an
# unchanged one keeps it. The packages/ that a visit loads only when chosen (one
# variant of the voices) are cached when the page has loaded them, not at install.
file(GLOB_RECURSE files RELATIVE ${OUT} ${OUT}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(list "")
set(packages "")
foreach(file ${files})
  file(SHA256 ${OUT}/${file} digest)
  string(APPEND digests ${digest})
  if(file MATCHES "^packages/")
    string(APPEND packages "  './${file}',\n")
  else()
    string(APPEND list "  './${file}',\n")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PERICO_WEB_VERSION)
set(PERICO_WEB_FILES "${list}")
set(PERICO_WEB_PACKAGES "${packages}")
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)
