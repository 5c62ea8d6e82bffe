# The 8x8, 8x14 and 8x16 VGA console fonts are turned into C++ data at build
# time, so the program opens no font file at run time.
set(RESONANZ_FONT_DIR "/usr/share/consolefonts" CACHE PATH "Folder of the console fonts")
set(font_files
    ${RESONANZ_FONT_DIR}/Uni2-VGA8.psf.gz
    ${RESONANZ_FONT_DIR}/Uni2-VGA14.psf.gz
    ${RESONANZ_FONT_DIR}/Uni2-VGA16.psf.gz)
foreach(f ${font_files})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "Missing console font ${f}: install the Debian package console-setup-linux")
  endif()
endforeach()

add_executable(fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen/FontGen.cpp)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)

set(RESONANZ_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/ConsoleFonts.cpp)
add_custom_command(
  OUTPUT ${RESONANZ_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND fontgen ${RESONANZ_FONT_SOURCE} ${font_files}
  DEPENDS fontgen ${font_files}
  COMMENT "Converting the VGA console fonts to code page 437 glyph tables")
