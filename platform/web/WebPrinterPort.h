// The printer in the browser: the virtual dot-matrix printer's page is
// offered as a download, hardcopy-001.png, hardcopy-002.png, ... counted
// from 1 each time the page is opened.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/PrinterPort.h"

class WebPrinterPort : public PrinterPort {
public:
    uint8_t ReadStatus() override;
    bool Write(uint8_t byte) override;
    void BeginJob() override;
    // What the printer received stays on the paper even when the job broke
    // off, so the page is offered in either case; a job that sent nothing
    // offers nothing. A page the browser could not encode is a failure.
    bool EndJob(bool ok) override;

private:
    std::vector<uint8_t> bytes_;
    int pages_ = 0;
};
