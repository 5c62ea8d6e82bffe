# Reads the table of layers in docs/architecture.md: one row per layer,
# bottom up, "| name | `folder/` | the layers it may include, or nothing |".
# A folder may lie inside another layer's folder (`platform/core/` inside
# `platform/`): a file belongs to the layer of the longest folder that holds
# it. Sets RESONANZ_LAYERS (the names, bottom up) and, per layer,
# LAYER_<name>_FOLDER and LAYER_<name>_USES. Used by the build and by the
# include check, so the table stands in one place.
function(resonanz_read_layers table)
  file(STRINGS ${table} rows REGEX "^\\| [a-z_]+ \\| `[a-z_]+(/[a-z_]+)*/` \\|")
  set(names "")
  set(folders "")
  foreach(row ${rows})
    string(REGEX MATCH "^\\| ([a-z_]+) \\| `([a-z_/]+)/` \\| ([^|]*)\\|" _ "${row}")
    set(name ${CMAKE_MATCH_1})
    set(folder ${CMAKE_MATCH_2})
    string(STRIP "${CMAKE_MATCH_3}" uses)
    if(uses STREQUAL "nothing")
      set(uses "")
    endif()
    separate_arguments(uses)
    if(name IN_LIST names)
      message(FATAL_ERROR "${table}: layer ${name} stands twice")
    endif()
    if(folder IN_LIST folders)
      message(FATAL_ERROR "${table}: folder ${folder}/ belongs to two layers")
    endif()
    foreach(used ${uses})
      if(NOT used IN_LIST names)
        message(FATAL_ERROR "${table}: layer ${name} uses ${used}, which is not a layer below it")
      endif()
    endforeach()
    list(APPEND names ${name})
    list(APPEND folders ${folder})
    set(LAYER_${name}_FOLDER ${folder} PARENT_SCOPE)
    set(LAYER_${name}_USES ${uses} PARENT_SCOPE)
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${table}: no table of layers found")
  endif()
  set(RESONANZ_LAYERS ${names} PARENT_SCOPE)
endfunction()

# The layer that a path relative to the source tree (a file, or the path of
# an #include) falls in: the one whose folder is the longest leading part of
# the path; "" if none. Needs resonanz_read_layers first.
function(resonanz_layer_of path out)
  set(best "")
  set(best_length 0)
  foreach(layer ${RESONANZ_LAYERS})
    set(prefix "${LAYER_${layer}_FOLDER}/")
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL prefix AND length GREATER best_length)
      set(best ${layer})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The platform's libraries name their sources (cmake/PlatformSources.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/PlatformSources.cmake)

# One static library per layer read by resonanz_read_layers, linked to
# exactly the layers its row of the table names. Everything sees the project
# root as include root.
#
# A layer's sources are the ones cmake/PlatformSources.cmake names for it
# (LAYER_<name>_SOURCES, and LAYER_<name>_<BUILD>_SOURCES for one build
# only), or else the .cpp files of its folder. Where names are given, every
# .cpp file of the folder must be among them, in this build or the other, so
# that no file is silently built into nothing. A layer with named sources
# none of which is for this build is not built here (the window's device in
# the page); a layer with neither names nor files is a header-only
# (INTERFACE) library. The programs' main files are never part of a layer.
#   resonanz_add_layer_libraries(BUILD NATIVE|WEB)
function(resonanz_add_layer_libraries)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "BUILD" "")
  set(builds NATIVE WEB)
  if(NOT arg_BUILD IN_LIST builds)
    message(FATAL_ERROR "resonanz_add_layer_libraries: BUILD must be NATIVE or WEB")
  endif()
  set(built "")
  foreach(layer ${RESONANZ_LAYERS})
    set(folder ${CMAKE_SOURCE_DIR}/${LAYER_${layer}_FOLDER})
    file(GLOB present RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER present EXCLUDE REGEX "Main\\.cpp$")
    set(named ${LAYER_${layer}_SOURCES})
    set(all_named ${named})
    foreach(build ${builds})
      list(APPEND all_named ${LAYER_${layer}_${build}_SOURCES})
    endforeach()
    if(all_named)
      foreach(file ${present})
        if(NOT file IN_LIST all_named)
          message(FATAL_ERROR "${LAYER_${layer}_FOLDER}/${file} is in no library: "
                              "name it in cmake/PlatformSources.cmake")
        endif()
      endforeach()
      foreach(file ${all_named})
        if(NOT file IN_LIST present)
          message(FATAL_ERROR "cmake/PlatformSources.cmake names ${LAYER_${layer}_FOLDER}/${file}, "
                              "which does not exist")
        endif()
      endforeach()
      list(APPEND named ${LAYER_${layer}_${arg_BUILD}_SOURCES})
      if(NOT named)
        continue()
      endif()
    else()
      set(named ${present})
    endif()
    list(TRANSFORM named PREPEND ${folder}/)
    if(named)
      add_library(${layer} STATIC ${named})
      set(scope PUBLIC)
    else()
      add_library(${layer} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${layer} ${scope} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${layer} ${scope} ${LAYER_${layer}_USES})
    list(APPEND built ${layer})
  endforeach()
  set(RESONANZ_BUILT_LAYERS ${built} PARENT_SCOPE)
endfunction()
