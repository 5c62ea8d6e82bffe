# Desktop integration: the menu entry, the software centres' entry and the
# icon, cut from a resonance curve that the program itself has drawn, at
# every size the icon theme looks for and as a scalable picture whose curve
# is traced from the same pixels.

add_executable(icongen tools/icongen/IconGen.cpp tools/icongen/IconSvg.cpp)
target_link_libraries(icongen PRIVATE PNG::PNG)
set(icon_dir ${CMAKE_BINARY_DIR}/icon)
file(MAKE_DIRECTORY ${icon_dir})
set(icon_sizes 16 32 48 64 128 256)
set(icon_files ${icon_dir}/resonanz.svg)
set(icon_arguments resonanz.svg 256)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/resonanz-${size}.png)
  list(APPEND icon_arguments resonanz-${size}.png ${size})
endforeach()
# The 256-pixel square around the peak of the curve in the 640x480 snapshot,
# above the frequency axis.
add_custom_command(OUTPUT ${icon_files}
  COMMAND resonanz-replay ${CMAKE_SOURCE_DIR}/packaging/icon.replay
  COMMAND icongen icon-snapshot.png 356 171 256 ${icon_arguments}
  WORKING_DIRECTORY ${icon_dir}
  DEPENDS resonanz-replay icongen ${CMAKE_SOURCE_DIR}/packaging/icon.replay
  COMMENT "Drawing the icon with resonanz-replay"
  VERBATIM)
add_custom_target(icon ALL DEPENDS ${icon_files})
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/resonanz-${size}.png
          DESTINATION ${icon_theme}/${size}x${size}/apps RENAME resonanz.png)
endforeach()
install(FILES ${icon_dir}/resonanz.svg DESTINATION ${icon_theme}/scalable/apps)
install(FILES packaging/resonanz.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release in the metainfo is the newest entry of debian/changelog: its
# version (which must be the project's) and its date.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
string(REGEX MATCH "^resonanz \\(([^)]+)\\)" _ "${changelog_head}")
set(RESONANZ_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT RESONANZ_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog names version '${RESONANZ_RELEASE_VERSION}', "
                      "the project ${PROJECT_VERSION}: give both the same")
endif()
foreach(line ${changelog_lines})
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
if(month LESS 0)
  message(FATAL_ERROR "no date found in the first entry of debian/changelog")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" month_digits)
string(LENGTH "${day}" day_digits)
if(month_digits EQUAL 1)
  set(month 0${month})
endif()
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
set(RESONANZ_RELEASE_DATE ${year}-${month}-${day})
# The project has no web home of its own yet: whoever publishes the package
# says where docs/screenshots/ can be fetched.
set(RESONANZ_SCREENSHOT_URL "https://resonanz.example/screenshots" CACHE STRING
    "Address under which the pictures of docs/screenshots/ are served")
set(metainfo ${CMAKE_BINARY_DIR}/example.resonanz.resonanz.metainfo.xml)
configure_file(packaging/resonanz.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
