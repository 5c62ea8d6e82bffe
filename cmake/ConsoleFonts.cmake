# The 8x8, 8x14 and 8x16 VGA console fonts are turned into C++ data at build
# time, so the program opens no font file at run time.
include(${CMAKE_CURRENT_LIST_DIR}/ConsoleFontFiles.cmake)

add_executable(fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen/FontGen.cpp)
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)

set(RESONANZ_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/ConsoleFonts.cpp)
add_custom_command(
  OUTPUT ${RESONANZ_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND fontgen ${RESONANZ_FONT_SOURCE} ${font_files}
  DEPENDS fontgen ${font_files}
  COMMENT "Converting the VGA console fonts to code page 437 glyph tables")
