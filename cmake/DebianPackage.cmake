# What a Debian system gets from `make package`: both programs, the menu
# entry and the icons (installed by the main list), the manual pages
# compressed as Debian keeps them, with resonanz-replay(1) pointing at the
# same page, the licence as /usr/share/doc/resonanz/copyright and the
# changelog. The package's dependencies are read from the binaries.

set(man_dir ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${man_dir}/en ${man_dir}/de)
set(man_pages "")
foreach(language en de)
  if(language STREQUAL "en")
    set(source ${CMAKE_SOURCE_DIR}/packaging/resonanz.1)
  else()
    set(source ${CMAKE_SOURCE_DIR}/packaging/resonanz.de.1)
  endif()
  # -n: no time stamp in the archive, so the same page gives the same bytes.
  add_custom_command(OUTPUT ${man_dir}/${language}/resonanz.1.gz
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${source} ${man_dir}/${language}/resonanz.1.gz
    DEPENDS ${source} VERBATIM)
  file(CREATE_LINK resonanz.1.gz ${man_dir}/${language}/resonanz-replay.1.gz SYMBOLIC)
  list(APPEND man_pages ${man_dir}/${language}/resonanz.1.gz)
endforeach()
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${man_pages} ${changelog})

install(FILES ${man_dir}/en/resonanz.1.gz ${man_dir}/en/resonanz-replay.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${man_dir}/de/resonanz.1.gz ${man_dir}/de/resonanz-replay.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/resonanz)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME copyright)
install(FILES ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME resonanz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Resonanz-Projekt")
set(CPACK_PACKAGE_CONTACT "Resonanz-Projekt <maintainers@resonanz.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forced oscillations for physics lessons")
# Lines of at most 80 characters; an empty line separates the paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "An interactive teaching program that simulates a driven mechanical oscillator:"
  "a mass on a spring with damping, excited through force, suspension,"
  "acceleration or current coupling. It shows how energy flows between exciter"
  "and oscillator: displacement, velocity, force and power against time, a phase"
  "diagram, and the resonance curve measured point by point. The measured data"
  "can be saved as a CSV file for a spreadsheet, the screen as a PNG picture."
  ""
  "Deutsch: Lehrprogramm zu erzwungenen Schwingungen und zum Energieaustausch"
  "zwischen Erreger und Schwinger.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
include(CPack)
