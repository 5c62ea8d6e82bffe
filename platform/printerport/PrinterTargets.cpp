// The places a printout can go, chosen by RESONANZ_PRINTER:
//   - the virtual printer: each printout becomes hardcopy-NNN.png in a
//     directory (the first free number; an existing file is never touched);
//   - a character device (a parallel or USB printer) or a FIFO (a print
//     filter reading it): the raw ESC/P bytes;
//   - any other path: the raw bytes appended to that file.
// The path is only ever opened as a file.
#include "platform/printerport/PrinterTargets.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/printerport/NumberedFiles.h"
#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"
#include "platform/picture/PngWriter.h"
#include "platform/printerport/PrintedPage.h"
#include "texts/Texts.h"

namespace {

constexpr uint8_t kReady = kPrinterNotBusy | kPrinterSelected;
constexpr uint8_t kBusy = kPrinterSelected;
constexpr uint8_t kBroken = kPrinterIoError | kPrinterSelected | kPrinterNotBusy;

// ---------------------------------------------------------------- virtual printer

class VirtualPrinterPort : public PrinterPort {
public:
    explicit VirtualPrinterPort(std::string directory) : directory_(std::move(directory)) {}

    void BeginJob() override {
        if (file_ != nullptr) EndJob(false);  // a job that was never ended
        bytes_.clear();
        Reset();
    }

    // The page file is claimed when the first byte is due, so a printout
    // that never sends anything leaves no file; a directory that takes no
    // file is a printer with an I/O error.
    uint8_t ReadStatus() override {
        if (file_ == nullptr && !failed_) Claim();
        return failed_ ? kBroken : kReady;
    }

    bool Write(uint8_t byte) override {
        if (file_ == nullptr) return false;
        bytes_.push_back(byte);
        return true;
    }

    // What the printer received stays on the paper even when the job broke
    // off, so the page is written in either case. A page that cannot be
    // written (a full disk) is a printer failure.
    bool EndJob(bool ok) override {
        (void)ok;
        if (file_ == nullptr) {
            Reset();
            return true;
        }
        const bool written = WriteAndClose(file_, [this](std::FILE* file) {
            return WritePagePng(PrintOnPage(bytes_, pins_), file);
        });
        file_ = nullptr;
        if (!written) std::remove(path_.c_str());
        AnnounceFile(TextString(TextId::SavedHardcopy) +
                         TextString(written ? TextId::NoticeSaved : TextId::NoticeNotSaved),
                     path_);
        bytes_.clear();
        Reset();
        return written;
    }

    void SelectModel(int pins) override { pins_ = pins; }

    ~VirtualPrinterPort() override {
        if (file_ != nullptr) std::fclose(file_);
    }

private:
    void Reset() {
        failed_ = false;
        path_.clear();
    }

    void Claim() {
        file_ = CreateNumberedFile(directory_, "hardcopy", "png", path_);
        if (file_ == nullptr) failed_ = true;
    }

    std::string directory_;
    std::vector<uint8_t> bytes_;
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    int pins_ = 0;
};

// ---------------------------------------------------------------- raw bytes

// Raw bytes to a device or a file. Bytes are gathered and written in blocks,
// and at every line feed, so that the last bytes of a printout are out (and
// a write error is seen) before the printout ends. A device that takes no
// more for the moment reports itself busy, and so does a FIFO that nobody
// reads yet: the printer channel's busy limit then ends the printout.
class RawPrinterPort : public PrinterPort {
public:
    enum class Target { File, Device, Fifo };
    RawPrinterPort(std::string path, Target target) : path_(std::move(path)), target_(target) {}
    ~RawPrinterPort() override { Close(); }

    void BeginJob() override {
        Close();
        failed_ = false;
    }

    uint8_t ReadStatus() override {
        if (fd_ < 0 && !failed_) Open();
        if (failed_) return kBroken;
        if (fd_ < 0) return kBusy;  // a FIFO without a reader
        if (!pending_.empty()) {
            Flush();
            if (failed_) return kBroken;
            if (!pending_.empty()) return kBusy;
        }
        return kReady;
    }

    bool Write(uint8_t byte) override {
        if (fd_ < 0 || failed_) return false;
        pending_.push_back(byte);
        if (pending_.size() >= kBlock || byte == 0x0A) Flush();
        return !failed_;
    }

    bool EndJob(bool ok) override {
        // A printout that broke off has already waited its while; its rest
        // is dropped.
        bool complete = true;
        if (fd_ >= 0 && ok) {
            // The rest of the printout, waiting at most a while for a device.
            constexpr int kWaitMilliseconds = 10'000;
            int waited = 0;
            while (!pending_.empty() && !failed_ && waited < kWaitMilliseconds) {
                Flush();
                if (pending_.empty() || failed_) break;
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, 100);
                waited += 100;
            }
            if (!pending_.empty() || failed_) {
                std::fprintf(stderr, "Drucker %s: Ausgabe unvollständig\n", path_.c_str());
                complete = false;
            }
        }
        Close();
        return complete;
    }

private:
    static constexpr size_t kBlock = 4096;

    // Devices and FIFOs are opened without blocking, so neither a printer
    // that hangs nor a FIFO without a reader can stop the program.
    void Open() {
        int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
        flags |= target_ == Target::File ? (O_CREAT | O_APPEND) : O_NONBLOCK;
        fd_ = ::open(path_.c_str(), flags, 0644);
        if (fd_ < 0 && !(target_ == Target::Fifo && errno == ENXIO)) failed_ = true;
    }

    void Flush() {
        size_t done = 0;
        while (done < pending_.size()) {
            ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                failed_ = true;
                break;
            }
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        pending_.clear();
    }

    std::string path_;
    Target target_;
    int fd_ = -1;
    bool failed_ = false;
    std::vector<uint8_t> pending_;
};

}  // namespace

std::unique_ptr<PrinterPort> OpenConfiguredPrinterPort() {
    // A reader of the printer's pipe that goes away is a write error of the
    // printout (the failure box), never the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    const char* setting = std::getenv("RESONANZ_PRINTER");
    if (setting == nullptr || *setting == '\0') return std::make_unique<VirtualPrinterPort>("");
    // Judged here, at start-up, for the data and screen files as well.
    const std::string directory = OutputDirectory();
    if (!directory.empty()) return std::make_unique<VirtualPrinterPort>(directory);
    std::string path = setting;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISCHR(info.st_mode))
            return std::make_unique<RawPrinterPort>(path, RawPrinterPort::Target::Device);
        if (S_ISFIFO(info.st_mode))
            return std::make_unique<RawPrinterPort>(path, RawPrinterPort::Target::Fifo);
    }
    return std::make_unique<RawPrinterPort>(path, RawPrinterPort::Target::File);
}
