# Reads the table of layers in docs/architecture.md: one row per layer,
# bottom up, "| name | `folder/` | the layers it may include, or nothing |".
# Sets RESONANZ_LAYERS (the names, bottom up) and, per layer, LAYER_<name>_FOLDER
# and LAYER_<name>_USES. Used by the build and by the include check, so the
# table stands in one place.
function(resonanz_read_layers table)
  file(STRINGS ${table} rows REGEX "^\\| [a-z_]+ \\| `[a-z_]+/` \\|")
  set(names "")
  foreach(row ${rows})
    string(REGEX MATCH "^\\| ([a-z_]+) \\| `([a-z_]+)/` \\| ([^|]*)\\|" _ "${row}")
    set(name ${CMAKE_MATCH_1})
    set(folder ${CMAKE_MATCH_2})
    string(STRIP "${CMAKE_MATCH_3}" uses)
    if(uses STREQUAL "nothing")
      set(uses "")
    endif()
    separate_arguments(uses)
    foreach(used ${uses})
      if(NOT used IN_LIST names)
        message(FATAL_ERROR "${table}: layer ${name} uses ${used}, which is not a layer below it")
      endif()
    endforeach()
    list(APPEND names ${name})
    set(LAYER_${name}_FOLDER ${folder} PARENT_SCOPE)
    set(LAYER_${name}_USES ${uses} PARENT_SCOPE)
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${table}: no table of layers found")
  endif()
  set(RESONANZ_LAYERS ${names} PARENT_SCOPE)
endfunction()

# One static library per layer read by resonanz_read_layers, from the .cpp
# files of its folder, linked to exactly the layers its row of the table
# names. The programs' main files are left out, and so is every source whose
# path matches one of the EXCLUDE patterns (regular expressions). Everything
# sees the project root as include root.
#   resonanz_add_layer_libraries([EXCLUDE pattern...])
function(resonanz_add_layer_libraries)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "EXCLUDE")
  foreach(layer ${RESONANZ_LAYERS})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${LAYER_${layer}_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX ".*Main\\.cpp$")
    foreach(pattern ${arg_EXCLUDE})
      list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    add_library(${layer} STATIC ${sources})
    target_include_directories(${layer} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${layer} PUBLIC ${LAYER_${layer}_USES})
  endforeach()
endfunction()
