// resonanz: the program in its window.
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Frame.h"
#include "platform/PrinterPort.h"
#include "platform/device/SdlDevice.h"
#include "platform/printerport/PrinterTargets.h"

int main(int, char**) {
    std::optional<SdlDevice> device;
    try {
        device.emplace();
    } catch (const std::runtime_error& error) {
        std::cerr << "resonanz: " << error.what() << "\n";
        return 1;
    }
    std::unique_ptr<PrinterPort> printer = OpenConfiguredPrinterPort();
    SetPrinterPort(printer.get());
    const int code = RunResonanz(*device);
    SetPrinterPort(nullptr);
    return code;
}
