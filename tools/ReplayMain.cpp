// resonanz-replay [SETTING...] SCRIPT: the program on the headless device,
// fed from a replay script (docs/replay.md), started with a lesson's
// settings as the window takes them (resonanz-replay --help).
//
// Exit codes: 0 when the script has run out (or the program ended with 0 as
// the script did), 2 for a script that cannot be read or is wrong, 3 when a
// run command was not satisfied in time; when the program ends before the
// script does, its own exit code.
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "app/Settings.h"
#include "platform/core/PrinterPort.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/replay/ReplayScript.h"
#include "texts/Language.h"

namespace {

constexpr int kExitScriptError = 2;
constexpr int kExitBoundExceeded = 3;
constexpr const char* kUsage = "usage: resonanz-replay [SETTING...] SCRIPT";

void ReportScriptError(const std::string& path, const ReplayScriptError& error) {
    std::cerr << path;
    if (error.line > 0) std::cerr << ":" << error.line;
    std::cerr << ": " << error.message << "\n";
}

// The script's text: a readable regular file, read up to one byte past the
// longest script, so that an endless or huge file cannot fill the memory and
// a too-long one is still seen as such by the parser.
std::optional<std::string> ReadScript(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        std::cerr << path << ": cannot read the script\n";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        std::cerr << path << ": cannot read the script: not a regular file\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char block[1 << 16];
    while (in && text.size() <= kMaxReplayScriptBytes) {
        in.read(block, sizeof block);
        text.append(block, static_cast<size_t>(in.gcount()));
    }
    if (in.bad() || (!in && !in.eof())) {
        std::cerr << path << ": cannot read the script\n";
        return std::nullopt;
    }
    return text;
}

}  // namespace

// The language option: "--lang=de" or "--lang=en".
std::optional<Language> LanguageOption(const std::string& option) {
    if (option == "--lang=de") return Language::German;
    if (option == "--lang=en") return Language::English;
    return std::nullopt;
}

int main(int argc, char** argv) {
    SettingsReading reading = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (reading.help) {
        std::cout << SettingsHelp(kUsage);
        return 0;
    }
    if (reading.operands.size() != 1) {
        std::cerr << kUsage << "\n";
        return kExitScriptError;
    }
    const std::string path = reading.operands.front();
    const std::optional<std::string> text = ReadScript(path);
    if (!text) return kExitScriptError;

    std::vector<ReplayCommand> commands;
    try {
        commands = ParseReplayScript(*text);
    } catch (const ReplayScriptError& error) {
        ReportScriptError(path, error);
        return kExitScriptError;
    }

    ReplayScript script(std::move(commands));
    const AdapterClass adapter = LessonAdapter(reading, script.Adapter());
    Lesson lesson;
    TakeLessonSettings(lesson, reading, true);
    for (const SettingProblem& problem : reading.problems)
        std::cerr << "resonanz-replay: " << SettingProblemLine(problem) << "\n";
    HeadlessDevice device(adapter);
    SetPrinterPort(&device.Printer());
    AttachScript(device, &script);

    int code = 0;
    try {
        code = RunResonanz(lesson, device);
    } catch (const ReplayFinished&) {
        SetPrinterPort(nullptr);
        return 0;
    } catch (const ReplayBoundExceeded& bound) {
        SetPrinterPort(nullptr);
        std::cerr << path << ":" << bound.line
                  << ": the program did not get there in time (bound exceeded)";
        if (bound.timeStood)
            std::cerr << "; no virtual time passed: the program neither waited nor paused";
        std::cerr << "\n";
        return kExitBoundExceeded;
    } catch (const ReplayScriptError& error) {
        SetPrinterPort(nullptr);
        ReportScriptError(path, error);
        return kExitScriptError;
    }
    SetPrinterPort(nullptr);
    if (script.CommandsRemain())
        std::cerr << path << ": program ended at line " << script.CurrentLine()
                  << " with exit code " << code << "\n";
    return code;
}
