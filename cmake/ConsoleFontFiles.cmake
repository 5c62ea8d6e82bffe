# The three VGA console fonts the program's glyph tables are made from.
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
