# The sources of the platform's libraries, by name, folder by folder
# (resonanz_add_layer_libraries in cmake/Layers.cmake builds them and fails
# for a file of these folders that no list names). LAYER_<layer>_SOURCES are
# built in every build, LAYER_<layer>_NATIVE_SOURCES only in the window's and
# the replay tool's, LAYER_<layer>_WEB_SOURCES only in the page's.

# The machine: start and stop, the framebuffer and its colours, video modes,
# windows, drawing, fonts and text, saving areas, keyboard, mouse, time, the
# status line, the printer channel. The generated glyph tables are added by
# the build that generates them.
set(LAYER_platform_core_SOURCES
  Cp437.cpp Description.cpp DirtyRegion.cpp Input.cpp Lines.cpp PlatformCore.cpp PrinterChannel.cpp
  Raster.cpp SaveRestore.cpp Screen.cpp StatusLine.cpp TextOutput.cpp Video.cpp VisibleText.cpp
  Windows.cpp)

# The test and replay device: virtual time, queued input, printer capture.
set(LAYER_platform_headless_NATIVE_SOURCES HeadlessDevice.cpp)

# The picture's place in an output, the sharp scaler and PNG files. The row
# writer is libpng's in the native build; the page's device brings the
# browser's encoder instead (platform/web/WebPng.cpp).
set(LAYER_platform_picture_SOURCES PicturePlacement.cpp PictureScaler.cpp PngFiles.cpp)
set(LAYER_platform_picture_NATIVE_SOURCES PngWriter.cpp)

# Menu bar, choice lists, alert boxes, line input and their drawing.
set(LAYER_platform_widgets_SOURCES
  AlertBoxView.cpp ChoiceListBox.cpp Description.cpp LineInput.cpp MenuBar.cpp ModalDrawing.cpp
  ModalInput.cpp)

# What stands at the end of the printer channel: the virtual printer and the
# numbered files beside its pages; in the native build also a printer
# device or a raw file (the page prints into a download of its own).
set(LAYER_platform_printerport_SOURCES NumberedFiles.cpp VirtualPrinter.cpp)
set(LAYER_platform_printerport_NATIVE_SOURCES PrinterTargets.cpp)

# The measured data's text and the saving keys' files.
set(LAYER_platform_export_SOURCES DataExport.cpp MeasuredDataSource.cpp)

# The replay language that drives the headless device.
set(LAYER_platform_replay_NATIVE_SOURCES ReplayScript.cpp ReplayScriptParse.cpp WavWriter.cpp)

# The window.
set(LAYER_platform_sdl_NATIVE_SOURCES
  SdlAudio.cpp SdlDescription.cpp SdlDevice.cpp SdlNotice.cpp SdlPicture.cpp SdlWindowSize.cpp
  Speech.cpp)

# The page.
set(LAYER_platform_web_WEB_SOURCES
  WebAccess.cpp WebBridge.cpp WebDevice.cpp WebDownloads.cpp WebEvents.cpp WebGate.cpp WebPng.cpp
  WebPrinterPort.cpp WebSettings.cpp)
