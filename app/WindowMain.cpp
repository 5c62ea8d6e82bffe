// resonanz: the program in its window.
#include <memory>

#include "app/Frame.h"
#include "platform/PrinterPort.h"
#include "platform/device/SdlDevice.h"
#include "platform/printerport/PrinterTargets.h"

int main(int, char**) {
    SdlDevice device;
    std::unique_ptr<PrinterPort> printer = OpenConfiguredPrinterPort();
    SetPrinterPort(printer.get());
    const int code = RunResonanz(device);
    SetPrinterPort(nullptr);
    return code;
}
