// Carrying out a replay script inside the headless device.
//
// Immediate commands (keys, pointer, buttons, files, printer state) take
// effect when they are reached; the program itself runs only while a run
// command (idle, polls, ticks, click) waits to be satisfied. The device calls
// Advance at every input read, wait, menu poll and pause, and when its event
// queue runs dry.
#include "platform/replay/ReplayScript.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export/DataExport.h"
#include "platform/core/Fonts.h"
#include "platform/core/PlatformInternal.h"
#include "platform/picture/PngWriter.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/printerport/VirtualPrinter.h"
#include "platform/replay/WavWriter.h"

namespace {

using Kind = ReplayCommand::Kind;

bool IsRunCommand(Kind kind) {
    return kind == Kind::Idle || kind == Kind::Polls || kind == Kind::Ticks || kind == Kind::Click;
}

bool IsInputCommand(Kind kind) {
    return kind == Kind::Key || kind == Kind::Type || kind == Kind::Move || kind == Kind::Press ||
           kind == Kind::Release;
}

uint8_t PrinterStatusBits(const std::string& word) {
    if (word == "busy") return kPrinterSelected;
    if (word == "paper-out") return kPrinterNotBusy | kPrinterSelected | kPrinterPaperOut;
    if (word == "offline") return kPrinterNotBusy;
    if (word == "error") return kPrinterNotBusy | kPrinterSelected | kPrinterIoError;
    return kPrinterNotBusy | kPrinterSelected;  // ok
}

// Writes `bytes` as the whole file at `path`; false when they did not all
// reach it. Bytes still in the stream's buffer meet the file only at the
// close, so a full disk says so only there.
bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Advance is not re-entered: a command that touched the device while being
// carried out must not start the next one.
class Reentry {
public:
    explicit Reentry(bool& flag) : flag_(flag) { flag_ = true; }
    ~Reentry() { flag_ = false; }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

private:
    bool& flag_;
};

}  // namespace

ReplayScript::ReplayScript(std::vector<ReplayCommand> commands) : commands_(std::move(commands)) {}

AdapterClass ReplayScript::Adapter() const {
    if (!commands_.empty() && commands_.front().kind == Kind::Adapter)
        return commands_.front().adapter;
    return AdapterClass::EgaOrVga;
}

int ReplayScript::CurrentLine() const {
    if (running_) return current_.line;
    if (next_ < commands_.size()) return commands_[next_].line;
    return commands_.empty() ? 0 : commands_.back().line;
}

bool ReplayScript::CommandsRemain() const {
    return next_ < commands_.size();
}

void ReplayScript::Advance(HeadlessDevice& device) {
    if (advancing_) return;
    Reentry reentry(advancing_);
    if (running_) {
        if (!Satisfied(device)) {
            const bool tooLong =
                device.Interactions() - startInteractions_ > kInteractionBound ||
                (current_.kind != Kind::Ticks && device.VirtualTicks() - startTicks_ > kTickBound);
            if (tooLong)
                throw ReplayBoundExceeded{current_.line, current_.kind == Kind::Ticks &&
                                                             device.VirtualTicks() == startTicks_};
            return;
        }
        running_ = false;
        if (finalIdle_) throw ReplayFinished{};
    }
    while (next_ < commands_.size()) {
        const ReplayCommand& command = commands_[next_++];
        if (IsRunCommand(command.kind)) {
            inputSinceRun_ = false;
            Start(command, device);
            if (!Satisfied(device)) return;
            running_ = false;
            continue;
        }
        Execute(command, device);
    }
    // Input given at the very end is worth nothing unless the program gets
    // to take it: run on until it waits, as if an idle followed.
    if (inputSinceRun_) {
        inputSinceRun_ = false;
        finalIdle_ = true;
        ReplayCommand idle;
        idle.kind = Kind::Idle;
        idle.line = commands_.back().line;
        Start(idle, device);
        if (!Satisfied(device)) return;
        running_ = false;
    }
    throw ReplayFinished{};
}

void ReplayScript::Start(const ReplayCommand& command, HeadlessDevice& device) {
    running_ = true;
    current_ = command;
    startPolls_ = device.MenuPolls();
    startReads_ = device.InputReads();
    startModalWaits_ = device.ModalWaits();
    startQuietModalWaits_ = device.QuietModalWaits();
    startInteractions_ = device.Interactions();
    startTicks_ = device.VirtualTicks();
    if (command.kind == Kind::Click) {
        device.QueueMove(command.x, command.y);
        PushButtons(device, held_ | command.buttons, command.touch);
        clickPhase_ = 1;
        clickReadMark_ = device.InputReads();
    }
}

bool ReplayScript::Satisfied(HeadlessDevice& device) {
    switch (current_.kind) {
        case Kind::Idle:
            return IdleReached(device.EventsPending() || KeysPending(), ButtonChangeUnread(),
                               device.ModalWaits() - startModalWaits_,
                               device.QuietModalWaits() - startQuietModalWaits_,
                               device.InputReads() - startReads_, device.readsWithoutDrawing());
        case Kind::Polls:
            return device.MenuPolls() - startPolls_ >= current_.count;
        case Kind::Ticks:
            return device.VirtualTicks() - startTicks_ >= static_cast<double>(current_.count);
        case Kind::Click:
            // Each phase ends once the program has taken the events and read
            // the input at least once more.
            if (device.EventsPending() || device.InputReads() <= clickReadMark_) return false;
            if (clickPhase_ == 1) {
                PushButtons(device, held_ & ~current_.buttons, current_.touch);
                clickPhase_ = 2;
                clickReadMark_ = device.InputReads();
                return false;
            }
            return true;
        default:
            return true;
    }
}

void ReplayScript::PushButtons(HeadlessDevice& device, int buttons, bool touch) {
    held_ = buttons;
    device.QueueButtons(buttons, touch);
}

void ReplayScript::Execute(const ReplayCommand& command, HeadlessDevice& device) {
    if (IsInputCommand(command.kind)) inputSinceRun_ = true;
    auto fail = [&](const std::string& message) { throw ReplayScriptError{command.line, message}; };
    auto checkWritten = [&](bool written) {
        if (!written) fail("cannot write '" + command.text + "'");
    };
    switch (command.kind) {
        case Kind::Key:
            device.QueueKey(command.text, command.shift);
            break;
        case Kind::Type:
            device.QueueText(command.text);
            break;
        case Kind::Move:
            device.QueueMove(command.x, command.y);
            break;
        case Kind::Press:
            PushButtons(device, held_ | command.buttons);
            break;
        case Kind::Release:
            PushButtons(device, held_ & ~command.buttons);
            break;
        case Kind::Snapshot:
            if (device.AttachedScreen() == nullptr) fail("no screen to take a snapshot of yet");
            checkWritten(WriteScreenPng(command.text, *device.AttachedScreen()));
            break;
        case Kind::Printer:
            checkWritten(WriteWholeFile(command.text, AsText(device.Printer().bytes)));
            break;
        case Kind::Printout:
            checkWritten(
                RenderPrintout(device.Printer().bytes, command.text, device.Printer().pins));
            break;
        case Kind::Data:
            checkWritten(WriteWholeFile(command.text, MeasuredDataText()));
            break;
        case Kind::Describe: {
            std::string text;
            for (const std::string& line : device.Described()) {
                text += line;
                text += '\n';
            }
            checkWritten(WriteWholeFile(command.text, text));
            break;
        }
        case Kind::Sound:
            checkWritten(
                WriteWholeFile(command.text, AsText(WavBytes(device.Sound(), kSoundSampleRate))));
            break;
        case Kind::PrinterStatus:
            device.Printer().status = PrinterStatusBits(command.text);
            device.Printer().failAfter = -1;
            break;
        case Kind::PrinterFailAfter:
            device.Printer().failAfter = command.count;
            break;
        default:
            break;
    }
}

bool ReplayScript::HasCommand(Kind kind) const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [kind](const ReplayCommand& command) { return command.kind == kind; });
}

void AttachScript(HeadlessDevice& device, ReplayScript* script) {
    if (script == nullptr) {
        device.AttachFeed(nullptr);
        return;
    }
    device.AttachFeed([script](HeadlessDevice& fed) { script->Advance(fed); });
    // What the script writes at its end must be kept from the start.
    if (script->HasCommand(Kind::Describe)) device.KeepDescription();
    if (script->HasCommand(Kind::Sound)) device.KeepSound();
}
