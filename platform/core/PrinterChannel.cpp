// The printer channel: bytes one by one to the current printer port, each
// after a look at the port's status, as the BIOS printer service did it.
#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"
#include "platform/core/PrinterPort.h"

namespace {

// A printer busy for longer than this (10 seconds) counts as failed.
constexpr double kBusyLimitTicks = 182;

bool StatusIsFailure(uint8_t status) {
    return (status & kPrinterIoError) != 0 || (status & kPrinterPaperOut) != 0 ||
           (status & kPrinterSelected) == 0;
}

// Ends the port's job when the block is left, whichever way: by its end, by
// a printer failure, or by anything else passing through (a quit request).
class JobGuard {
public:
    explicit JobGuard(PrinterPort* port) : port_(port) {
        if (port_ != nullptr) port_->BeginJob();
    }
    ~JobGuard() {
        if (port_ != nullptr && !ended_) port_->EndJob(false);
    }
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;
    // The block ran to its end; whether the port kept what it received.
    bool Succeeded() {
        ended_ = true;
        return port_ == nullptr || port_->EndJob(true);
    }

private:
    PrinterPort* port_;
    bool ended_ = false;
};

}  // namespace

void SetPrinterPort(PrinterPort* port) { gPlatform.printerPort = port; }

PrinterPort* CurrentPrinterPort() { return gPlatform.printerPort; }

void PrinterSelectModel(int pins) {
    if (gPlatform.printerPort != nullptr) gPlatform.printerPort->SelectModel(pins);
}

void PrinterSendByte(uint8_t byte) {
    PrinterPort* port = gPlatform.printerPort;
    if (port == nullptr) throw PrinterFailure{};
    uint8_t status = port->ReadStatus();
    if (StatusIsFailure(status)) throw PrinterFailure{};
    if ((status & kPrinterNotBusy) == 0) {
        Device& device = PlatformDevice();
        const double busySince = device.NowTicks();
        while ((status & kPrinterNotBusy) == 0) {
            if (device.NowTicks() - busySince > kBusyLimitTicks) throw PrinterFailure{};
            device.Pause(1);
            status = port->ReadStatus();
            if (StatusIsFailure(status)) throw PrinterFailure{};
        }
    }
    if (!port->Write(byte)) throw PrinterFailure{};
}

bool PrinterGuardedBlock(const std::function<void()>& block) {
    JobGuard job(gPlatform.printerPort);
    try {
        block();
    } catch (const PrinterFailure&) {
        return false;
    }
    return job.Succeeded();
}
