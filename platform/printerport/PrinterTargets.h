// The printer setting of the program: the environment variable
// RESONANZ_PRINTER names where printouts go.
//   unset or a directory  - the virtual printer: hardcopy-001.png, ... there
//                           (the current directory when unset)
//   a character device    - raw bytes to the device (a USB or parallel printer)
//   a FIFO                - raw bytes to whatever reads it (a print filter)
//   any other path        - raw bytes appended to that file
#pragma once

#include <memory>

#include "platform/core/PrinterPort.h"

std::unique_ptr<PrinterPort> OpenConfiguredPrinterPort();
