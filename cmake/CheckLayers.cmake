# Fails when a file includes a layer above its own: cmake -DROOT=<tree> -P CheckLayers.cmake
#
# The layers, lowest first: platform/, Scripts/, Scenes/, app/. Inside a layer whose
# folders are ordered below, a folder includes only itself and the folders before it;
# a folder not listed sits at the top of its layer, and the layer's own files (no
# folder) above that. Anything else (tests/, tools/, ...) is above every layer.
cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

set(layers platform Scripts Scenes app)

# One entry per step; folders in one entry could include each other (none do now).
set(platform_order math text files crypto services audio core sound serialization input render ui physics world
    animation layout host)
# The behaviours' subsystems between the store and the activities still include each
# other, so they are one step.
set(Scripts_order SaveOpenPlayerData "Contenido MainScene Ajustes AprenderALeer Padres Otros CrearEditarLecciones"
    Abecedario AyudaUsarAppUsuario MateMatica Juegos)
set(Scenes_order Common Ayuda Leccion Planetas Tablas SistemaSolar Ajustes Padres Editor Juegos Inicio
    Welcome Abecedario Plantilla)

# The step of `folder` inside `layer` (a number; higher is above).
function(step_of layer folder out)
  set(order ${${layer}_order})
  list(LENGTH order unlisted)
  math(EXPR own "${unlisted} + 1")
  if(folder STREQUAL "")
    set(${out} ${own} PARENT_SCOPE)
    return()
  endif()
  set(index 0)
  foreach(entry IN LISTS order)
    string(REPLACE " " ";" members "${entry}")
    if(folder IN_LIST members)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${unlisted} PARENT_SCOPE)
endfunction()

# Layer and folder of a path such as "Scenes/Common/Sounds.h".
function(place_of path layer_out folder_out)
  string(REPLACE "/" ";" parts "${path}")
  list(LENGTH parts count)
  list(GET parts 0 layer)
  set(folder "")
  if(count GREATER 2)
    list(GET parts 1 folder)
  endif()
  set(${layer_out} ${layer} PARENT_SCOPE)
  set(${folder_out} "${folder}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} layer_step)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    place_of(${source} ignored source_folder)
    step_of(${layer} "${source_folder}" source_step)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
      if(NOT target MATCHES "/")
        continue()
      endif()
      place_of(${target} target_layer target_folder)
      list(FIND layers ${target_layer} target_step)
      if(target_step EQUAL -1 OR target_step GREATER layer_step)
        list(APPEND faults "${source} includes ${target}: ${target_layer}/ is above ${layer}/")
      elseif(target_step EQUAL layer_step)
        step_of(${layer} "${target_folder}" folder_step)
        if(folder_step GREATER source_step)
          list(APPEND faults
               "${source} includes ${target}: ${target_folder} is above ${source_folder} in ${layer}/")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH faults fault_count)
if(fault_count GREATER 0)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${fault_count} includes reach up a layer (see cmake/CheckLayers.cmake):\n  ${listed}")
endif()
message(STATUS "every include looks down")
