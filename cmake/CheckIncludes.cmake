# The include check: every #include "x/..." in a layer's folder must name a
# header of the layer itself or of one of the layers its row of the table
# allows. A file, and an included path, belong to the layer of the longest
# folder that holds them (`platform/core/Screen.h` to the platform's core,
# `platform/Platform.h` to the platform's facade). The programs' main files
# (*Main.cpp) sit on top of every layer and are not checked.
#   cmake -DTABLE=docs/architecture.md -DROOT=<source tree> -P cmake/CheckIncludes.cmake
# Prints one line per upward include, "file:line: includes x/... (layer y may
# include only ...)", and fails if there is any.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
resonanz_read_layers(${TABLE})

set(faults 0)
set(checked 0)
foreach(layer ${RESONANZ_LAYERS})
  set(allowed ${layer} ${LAYER_${layer}_USES})
  string(REPLACE ";" " " allowed_text "${allowed}")
  file(GLOB_RECURSE files RELATIVE ${ROOT}
       ${ROOT}/${LAYER_${layer}_FOLDER}/*.h ${ROOT}/${LAYER_${layer}_FOLDER}/*.cpp)
  list(FILTER files EXCLUDE REGEX "Main\\.cpp$")
  foreach(file ${files})
    # A file in a deeper layer's folder is that layer's.
    resonanz_layer_of(${file} owner)
    if(NOT owner STREQUAL layer)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+/[^\"]*)\"")
        set(header ${CMAKE_MATCH_1})
        resonanz_layer_of(${header} target)
        if(target AND NOT target IN_LIST allowed)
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
message("Every include points down the layers (${checked} files)")
