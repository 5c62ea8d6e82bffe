#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/HeadlessPlatform.h"
#include "support/PngRead.h"
#include "platform/Platform.h"
#include "platform/printerport/PrinterTargets.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A short printout: a feed, one 8-dot column, a line end.
const Bytes kPrintout{0x0D, 0x1B, 'J', 24, 0x1B, '*', 0, 2, 0, 0xFF, 0x81, 0x0D, 0x0A};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PrinterTargets : public HeadlessPlatform {
protected:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        char pattern[] = "/tmp/resonanz-printer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        SetPrinterPort(nullptr);
        port.reset();
        unsetenv("RESONANZ_PRINTER");
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        HeadlessPlatform::TearDown();
    }
    void UsePrinter(const std::string& setting) {
        setenv("RESONANZ_PRINTER", setting.c_str(), 1);
        port = OpenConfiguredPrinterPort();
        ASSERT_NE(port, nullptr);
        SetPrinterPort(port.get());
    }
    bool Print(const Bytes& bytes) {
        return PrinterGuardedBlock([&] {
            for (uint8_t b : bytes) PrinterSendByte(b);
        });
    }

    fs::path dir;
    std::unique_ptr<PrinterPort> port;
};

TEST_F(PrinterTargets, DirectoryGetsNumberedPagesAndNothingIsOverwritten) {
    { std::ofstream(dir / "hardcopy-001.png") << "keep"; }
    UsePrinter(dir.string());
    EXPECT_TRUE(Print(kPrintout));
    EXPECT_TRUE(Print(kPrintout));
    EXPECT_EQ(ReadAll(dir / "hardcopy-001.png"), "keep");
    IndexedPng page;
    ASSERT_TRUE(ReadIndexedPng((dir / "hardcopy-002.png").string(), page));
    EXPECT_EQ(page.width, 3060);
    int ink = 0;
    for (uint8_t v : page.indices) ink += v;
    EXPECT_EQ(ink, 6 * 5 * 10);  // 8 + 2 dots of 6 x 5 pixels
    EXPECT_TRUE(fs::exists(dir / "hardcopy-003.png"));

    // A job that sends nothing (the density list cancelled) leaves no page.
    EXPECT_TRUE(PrinterGuardedBlock([] {}));
    EXPECT_FALSE(fs::exists(dir / "hardcopy-004.png"));
}

TEST_F(PrinterTargets, BrokenOffJobStillLeavesWhatWasPrinted) {
    UsePrinter(dir.string());
    EXPECT_FALSE(PrinterGuardedBlock([] {
        for (uint8_t b : kPrintout) PrinterSendByte(b);
        throw PrinterFailure{};
    }));
    IndexedPng page;
    EXPECT_TRUE(ReadIndexedPng((dir / "hardcopy-001.png").string(), page));
}

TEST_F(PrinterTargets, UnsetMeansTheCurrentDirectory) {
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    unsetenv("RESONANZ_PRINTER");
    port = OpenConfiguredPrinterPort();
    SetPrinterPort(port.get());
    const bool ok = Print(kPrintout);
    fs::current_path(here);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fs::exists(dir / "hardcopy-001.png"));
}

TEST_F(PrinterTargets, RawFileCollectsTheBytesOfEveryPrintout) {
    const fs::path file = dir / "printer.raw";
    { std::ofstream(file) << "old"; }
    UsePrinter(file.string());
    EXPECT_TRUE(Print(kPrintout));
    EXPECT_TRUE(Print({0x1B, '2'}));
    std::string expected = "old" + std::string(kPrintout.begin(), kPrintout.end()) + "\x1b" "2";
    EXPECT_EQ(ReadAll(file), expected);
}

TEST_F(PrinterTargets, UnwritableTargetsReportAPrinterFailure) {
    // Even root cannot create files there.
    const std::string unwritable[] = {
        "/proc",                                   // a directory: the virtual printer
        (dir / "missing" / "printer.raw").string(),// a file that cannot be opened
        "/dev/full",                               // a device that takes nothing
    };
    for (const std::string& setting : unwritable) {
        SCOPED_TRACE(setting);
        UsePrinter(setting);
        EXPECT_FALSE(Print(kPrintout));
        // Every attempt fails again.
        EXPECT_FALSE(Print(kPrintout));
    }
    if (geteuid() != 0) {
        fs::create_directory(dir / "locked");
        chmod((dir / "locked").c_str(), 0555);
        UsePrinter((dir / "locked").string());
        EXPECT_FALSE(Print(kPrintout));
    }
}

// How a forked child ended: "exit N", "signal N", or "still running" when
// it did not end within the time given (it is killed then).
std::string RunInChild(const std::function<int()>& child, const std::function<void()>& parent,
                       std::chrono::seconds limit) {
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);  // as a freshly started program has it
        _exit(child());
    }
    parent();
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "still running";
        }
        usleep(10'000);
    }
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

// A FIFO is a printer too (a print filter reads it). Neither a FIFO that
// nobody reads nor a reader that goes away may stop or end the program:
// both are printer failures.
TEST_F(PrinterTargets, FifoWithoutReaderFailsWithinTheBusyLimit) {
    const fs::path fifo = dir / "printer.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string end = RunInChild(
        [&] {
            UsePrinter(fifo.string());
            const double before = device.NowTicks();
            const bool ok = Print(kPrintout);
            const double waited = device.NowTicks() - before;
            // Not at once (a reader may still come), but within 10 seconds.
            return !ok && waited > 100 && waited < 200 ? 0 : 1;
        },
        [] {}, std::chrono::seconds(20));
    EXPECT_EQ(end, "exit 0");
}

TEST_F(PrinterTargets, FifoReaderThatGoesAwayIsAPrinterFailure) {
    const fs::path fifo = dir / "printer.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const Bytes firstLine{'a', 'b', 'c', 0x0D, 0x0A};
    const std::string end = RunInChild(
        [&] {
            ::close(reader);
            ::close(gate[1]);
            UsePrinter(fifo.string());
            const bool ok = PrinterGuardedBlock([&] {
                for (uint8_t b : firstLine) PrinterSendByte(b);
                char go = 0;
                if (::read(gate[0], &go, 1) != 1) _exit(3);  // the reader is gone now
                for (uint8_t b : kPrintout) PrinterSendByte(b);
            });
            // The next printout finds no reader and fails as well.
            const bool again = Print(kPrintout);
            return !ok && !again ? 0 : 1;
        },
        [&] {
            ::close(gate[0]);
            std::string got;
            for (int i = 0; i < 500 && got.size() < firstLine.size(); ++i) {
                char buffer[16];
                const ssize_t n = ::read(reader, buffer, sizeof buffer);
                if (n > 0) got.append(buffer, static_cast<size_t>(n));
                else usleep(10'000);
            }
            EXPECT_EQ(got, std::string(firstLine.begin(), firstLine.end()));
            ::close(reader);
            EXPECT_EQ(::write(gate[1], "g", 1), 1);
            ::close(gate[1]);
        },
        std::chrono::seconds(20));
    EXPECT_EQ(end, "exit 0");
}

}  // namespace
