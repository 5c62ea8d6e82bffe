# The browser build: the whole program compiled to WebAssembly with the web
# device below the platform, written as one self-contained page,
# resonanz.html. Configured with emcmake; nothing here downloads anything.
#
# Whatever runs at build time (the font generator) is built with the host's
# own compiler; the cross build then compiles the source it generates.

find_program(RESONANZ_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/ConsoleFontFiles.cmake)
set(host_fontgen ${CMAKE_BINARY_DIR}/host/fontgen)
add_custom_command(
  OUTPUT ${host_fontgen}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${RESONANZ_HOST_CXX} -std=c++20 -O2 -o ${host_fontgen}
          ${CMAKE_SOURCE_DIR}/tools/fontgen/FontGen.cpp -lz
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/fontgen/FontGen.cpp ${CMAKE_SOURCE_DIR}/platform/core/Cp437Table.h
  COMMENT "Building the font generator with the host compiler")
set(RESONANZ_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/ConsoleFonts.cpp)
add_custom_command(
  OUTPUT ${RESONANZ_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${host_fontgen} ${RESONANZ_FONT_SOURCE} ${font_files}
  DEPENDS ${host_fontgen} ${font_files}
  COMMENT "Converting the VGA console fonts to code page 437 glyph tables")

# C++ exceptions carry Quit and the printer's failures through the program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The same layer libraries as the native build, from the table in
# docs/architecture.md and the platform's source lists
# (cmake/PlatformSources.cmake): the page's device instead of the window and
# the headless device, its printer instead of the printer targets, and the
# browser's PNG encoder (in the page's device) instead of libpng's.
include(${CMAKE_SOURCE_DIR}/cmake/Layers.cmake)
resonanz_read_layers(${CMAKE_SOURCE_DIR}/docs/architecture.md)
resonanz_add_layer_libraries(BUILD WEB)
target_sources(platform_core PRIVATE ${RESONANZ_FONT_SOURCE})

# The page's shell with its style sheet, its scripts and the program's
# version inlined: the page stays one file.
set(web_shell ${CMAKE_BINARY_DIR}/shell.html)
set(web_page_parts
  PAGE_CSS=${CMAKE_SOURCE_DIR}/web/page.css
  TEXTS_JS=${CMAKE_SOURCE_DIR}/web/texts.js
  PICTURE_JS=${CMAKE_SOURCE_DIR}/web/picture.js
  PAGE_JS=${CMAKE_SOURCE_DIR}/web/page.js
  LESSON_JS=${CMAKE_SOURCE_DIR}/web/lesson.js
  ACCESS_JS=${CMAKE_SOURCE_DIR}/web/access.js)
set(web_page_sources ${CMAKE_SOURCE_DIR}/web/shell.html)
foreach(part ${web_page_parts})
  string(REGEX REPLACE "^[A-Z_]+=" "" source ${part})
  list(APPEND web_page_sources ${source})
endforeach()
add_custom_command(
  OUTPUT ${web_shell}
  COMMAND ${CMAKE_COMMAND} -DSHELL=${CMAKE_SOURCE_DIR}/web/shell.html -DOUTPUT=${web_shell}
          -DVERSION=${PROJECT_VERSION} "-DPARTS=${web_page_parts}"
          -P ${CMAKE_SOURCE_DIR}/cmake/InlinePage.cmake
  DEPENDS ${web_page_sources} ${CMAKE_SOURCE_DIR}/cmake/InlinePage.cmake
  COMMENT "Inlining the page's style sheet and scripts into its shell"
  VERBATIM)
add_custom_target(web_shell DEPENDS ${web_shell})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RESONANZ_WASM_DIS wasm-dis REQUIRED)
# The symbol lister of emscripten's own LLVM reads WebAssembly objects. The
# toolchain's CMAKE_NM falls back to binutils' nm, which cannot, on a machine
# that has no unversioned llvm-nm.
find_program(RESONANZ_WASM_NM NAMES emnm llvm-nm REQUIRED)

# What the page and the probe below link alike.
set(web_link_options
  # Waits in the device give the browser its turn and come back.
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_resonanz_set_sound
  # A failed allocation is a bad_alloc the page reports, not an abort.
  -sABORTING_MALLOC=0)

add_library(webmain OBJECT ${CMAKE_SOURCE_DIR}/app/WebMain.cpp)
target_link_libraries(webmain PUBLIC app platform_web)

# The probe: the same program with its function names, from which
# tools/web/wait_paths.py reads the functions that can be on the stack while
# the page waits for the browser. Only those are instrumented for the waits
# in the page; instrumenting everything that might call something unknown
# made the whole program slower.
add_executable(resonanz-probe $<TARGET_OBJECTS:webmain>)
target_link_libraries(resonanz-probe PRIVATE app platform_web)
set_target_properties(resonanz-probe PROPERTIES SUFFIX ".js")
target_link_options(resonanz-probe PRIVATE ${web_link_options} --profiling-funcs)
set(own_code $<TARGET_OBJECTS:webmain>)
foreach(layer ${RESONANZ_BUILT_LAYERS})
  get_target_property(kind ${layer} TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    list(APPEND own_code $<TARGET_FILE:${layer}>)
  endif()
endforeach()
set(wait_paths ${CMAKE_BINARY_DIR}/wait-paths.txt)
add_custom_command(
  OUTPUT ${wait_paths}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/wait_paths.py
          ${RESONANZ_WASM_DIS} ${RESONANZ_WASM_NM} ${CMAKE_BINARY_DIR}/resonanz-probe.wasm ${wait_paths}
          ${own_code}
  DEPENDS resonanz-probe ${CMAKE_SOURCE_DIR}/tools/web/wait_paths.py
  COMMENT "Finding the functions that can be on the stack while the page waits"
  VERBATIM COMMAND_EXPAND_LISTS)
add_custom_target(wait_paths DEPENDS ${wait_paths})

add_executable(resonanz $<TARGET_OBJECTS:webmain>)
target_link_libraries(resonanz PRIVATE app platform_web)
add_dependencies(resonanz wait_paths web_shell)
set_target_properties(resonanz PROPERTIES SUFFIX ".html" LINK_DEPENDS "${web_shell};${wait_paths}")
target_link_options(resonanz PRIVATE ${web_link_options}
  -sASYNCIFY_ONLY=@${wait_paths}
  # One file: the WebAssembly inside the script, the script inside the page.
  -sSINGLE_FILE=1 --shell-file ${web_shell} -sMINIFY_HTML=0)
