// Where the printer channel's bytes go: the virtual printer, a character
// device, a raw file, or the headless device's capture.
#pragma once

#include <cstdint>

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Status bits as in Platform.h (kPrinterNotBusy, kPrinterSelected, ...).
    virtual uint8_t ReadStatus() = 0;
    // Sends one byte; returns false if the byte could not be delivered.
    virtual bool Write(uint8_t byte) = 0;
    // A guarded printer block begins / ends (ok false: left by a failure).
    // EndJob returns whether what the printer received is kept: a page that
    // could not be written (a full disk) or bytes that never got out are a
    // printer failure like any other.
    virtual void BeginJob() {}
    virtual bool EndJob(bool ok) {
        (void)ok;
        return true;
    }
    // The printer model the program prints for (8 or 24 pins); a port that
    // stands for a printer of its own prints as that model.
    virtual void SelectModel(int pins) { (void)pins; }
};

// The port the printer channel uses; the platform owns none by default.
void SetPrinterPort(PrinterPort* port);
PrinterPort* CurrentPrinterPort();
