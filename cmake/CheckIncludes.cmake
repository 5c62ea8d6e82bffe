# The include check: every #include "x/..." in a layer's folder must name the
# layer's own folder or one of the layers its row of the table allows.
#   cmake -DTABLE=docs/architecture.md -DROOT=<source tree> -P cmake/CheckIncludes.cmake
# Prints one line per upward include, "file:line: includes x/... (layer y may
# include only ...)", and fails if there is any.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
resonanz_read_layers(${TABLE})

set(folders "")
foreach(layer ${RESONANZ_LAYERS})
  list(APPEND folders ${LAYER_${layer}_FOLDER})
  set(layer_of_${LAYER_${layer}_FOLDER} ${layer})
endforeach()

set(faults 0)
foreach(layer ${RESONANZ_LAYERS})
  set(allowed ${LAYER_${layer}_FOLDER})
  foreach(used ${LAYER_${layer}_USES})
    list(APPEND allowed ${LAYER_${used}_FOLDER})
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${ROOT}
       ${ROOT}/${LAYER_${layer}_FOLDER}/*.h ${ROOT}/${LAYER_${layer}_FOLDER}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(target IN_LIST folders AND NOT target IN_LIST allowed)
          string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
          string(REPLACE ";" " " allowed_text "${allowed}")
          message("${file}:${number}: includes ${header} (layer ${layer} may include only: ${allowed_text})")
          math(EXPR faults "${faults} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the direction of the layers")
endif()
message("Every include points down the layers")
