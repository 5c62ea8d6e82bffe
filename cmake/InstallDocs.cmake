# What `cmake --install` puts beside the programs for a reader: the manual
# pages compressed as Debian keeps them, with resonanz-replay(1) pointing at
# the same page, the licence as share/doc/resonanz/copyright and the
# changelog (debian/changelog, the one list of releases). The Debian package
# leaves the last two to debhelper.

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
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${CMAKE_SOURCE_DIR}/debian/changelog ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${man_pages} ${changelog})

install(FILES ${man_dir}/en/resonanz.1.gz ${man_dir}/en/resonanz-replay.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${man_dir}/de/resonanz.1.gz ${man_dir}/de/resonanz-replay.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/resonanz)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME copyright)
install(FILES ${changelog} DESTINATION ${doc_dir})
