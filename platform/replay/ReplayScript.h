// Replay scripts: one command per line, "#" starts a comment. The format is
// documented in docs/replay.md. The script runs inside the headless device:
// at every input read, wait, menu poll and pause the device asks the script
// whether the current run command (idle, polls, ticks, click) is satisfied;
// if so the following commands are carried out up to the next run command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/DeviceIdle.h"

class HeadlessDevice;

struct ReplayCommand {
    enum class Kind {
        Adapter, Key, Type, Move, Press, Release, Click, Idle, Polls, Ticks, Snapshot,
        Printer, Printout, PrinterStatus, PrinterFailAfter, Data, Describe, Sound
    };
    Kind kind = Kind::Idle;
    int line = 0;
    std::string text;      // key encoding, typed text, file name, status word
    bool shift = false;    // key: with Shift held
    int x = 0, y = 0;
    int buttons = 0;
    bool touch = false;    // click: a tap of a finger (the left button)
    long count = 0;        // polls, ticks, fail-after bytes
    AdapterClass adapter = AdapterClass::EgaOrVga;
};

// A script error: message with its line number.
struct ReplayScriptError {
    int line = 0;
    std::string message;
};

// The longest script read: far more than a script of a whole lesson takes,
// and few enough lines that every line number fits an int.
constexpr size_t kMaxReplayScriptBytes = size_t{16} << 20;
static_assert(kMaxReplayScriptBytes < 2'147'483'647u);

// Parses the text of a script; throws ReplayScriptError (line 0 for a text
// longer than kMaxReplayScriptBytes).
std::vector<ReplayCommand> ParseReplayScript(const std::string& text);

class ReplayScript {
public:
    explicit ReplayScript(std::vector<ReplayCommand> commands);
    // The adapter named by the first line (default EgaOrVga).
    AdapterClass Adapter() const;
    // Called by the device at each point where the program gives control to
    // input; carries out the script as far as it can. Throws ReplayFinished
    // when the script has run out, ReplayBoundExceeded when a run command
    // waits too long, ReplayScriptError when a file cannot be written.
    void Advance(HeadlessDevice& device);
    // Line of the command being carried out (for messages).
    int CurrentLine() const;
    // Whether commands are left that have not been started yet. A run
    // command still in progress when the program ends counts as done.
    bool CommandsRemain() const;
    // Whether the script holds a command of this kind (a `describe` or
    // `sound` command needs what it writes kept from the start).
    bool HasCommand(ReplayCommand::Kind kind) const;

    // A run command must be satisfied within this many interactions of the
    // program with the device (input reads, waits, menu polls, pauses)...
    static constexpr long kInteractionBound = 2'000'000;
    // ... and, except `ticks`, within this much virtual time.
    static constexpr double kTickBound = 100'000;
    // `idle` also counts as reached after this many input reads in a row
    // without drawing (DeviceIdle.h).
    static constexpr long kIdleReads = ::kIdleReads;

private:
    bool Satisfied(HeadlessDevice& device);
    void Start(const ReplayCommand& command, HeadlessDevice& device);
    void Execute(const ReplayCommand& command, HeadlessDevice& device);
    void PushButtons(HeadlessDevice& device, int buttons, bool touch = false);

    std::vector<ReplayCommand> commands_;
    size_t next_ = 0;
    // State of the current run command.
    bool running_ = false;
    bool finalIdle_ = false;       // the implicit idle after trailing input
    bool inputSinceRun_ = false;   // input commands since the last run command
    bool advancing_ = false;
    ReplayCommand current_;
    long startPolls_ = 0, startReads_ = 0, startModalWaits_ = 0, startQuietModalWaits_ = 0;
    long startInteractions_ = 0;
    double startTicks_ = 0;
    int clickPhase_ = 0;
    long clickReadMark_ = 0;
    int held_ = 0;                 // buttons the script holds down
};

// Lets the script feed the device's input from now on; nullptr gives the
// input back to the device's own queue.
void AttachScript(HeadlessDevice& device, ReplayScript* script);
