// resonanz-replay SCRIPT: the program on the headless device, fed from a
// replay script (docs/replay.md).
//
// Exit codes: 0 when the script has run out (or the program ended with 0 as
// the script did), 2 for a script that cannot be read or is wrong, 3 when a
// run command was not satisfied in time; when the program ends before the
// script does, its own exit code.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Frame.h"
#include "platform/PrinterPort.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/device/ReplayScript.h"

namespace {

constexpr int kExitScriptError = 2;
constexpr int kExitBoundExceeded = 3;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: resonanz-replay SCRIPT\n";
        return kExitScriptError;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << path << ": cannot read the script\n";
        return kExitScriptError;
    }

    std::vector<ReplayCommand> commands;
    try {
        commands = ParseReplayScript(text.str());
    } catch (const ReplayScriptError& error) {
        std::cerr << path << ":" << error.line << ": " << error.message << "\n";
        return kExitScriptError;
    }

    ReplayScript script(std::move(commands));
    HeadlessDevice device(script.Adapter());
    SetPrinterPort(&device.Printer());
    device.AttachScript(&script);

    int code = 0;
    try {
        code = RunResonanz(device);
    } catch (const ReplayFinished&) {
        SetPrinterPort(nullptr);
        return 0;
    } catch (const ReplayBoundExceeded& bound) {
        SetPrinterPort(nullptr);
        std::cerr << path << ":" << bound.line
                  << ": the program did not get there in time (bound exceeded)\n";
        return kExitBoundExceeded;
    } catch (const ReplayScriptError& error) {
        SetPrinterPort(nullptr);
        std::cerr << path << ":" << error.line << ": " << error.message << "\n";
        return kExitScriptError;
    }
    SetPrinterPort(nullptr);
    if (script.CommandsRemain())
        std::cerr << path << ": program ended at line " << script.CurrentLine()
                  << " with exit code " << code << "\n";
    return code;
}
