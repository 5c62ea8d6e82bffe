// A replay script from anywhere: the parser either hands back commands or
// says which line is wrong; nothing else escapes it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/replay/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Lines are counted from 1; a script of n line ends has at most n + 1.
    size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    try {
        const std::vector<ReplayCommand> commands = ParseReplayScript(text);
        int previousLine = 0;
        for (size_t i = 0; i < commands.size(); ++i) {
            const ReplayCommand& c = commands[i];
            if (c.line <= previousLine || static_cast<size_t>(c.line) > lines) std::abort();
            previousLine = c.line;
            if (c.kind == ReplayCommand::Kind::Adapter && i != 0) std::abort();
            if (c.kind == ReplayCommand::Kind::Key && c.text.empty()) std::abort();
            if (c.x < 0 || c.y < 0 || c.count < 0) std::abort();
        }
        // The commands can be taken into a script.
        const ReplayScript script(commands);
        (void)script.Adapter();
    } catch (const ReplayScriptError& error) {
        if (error.line < 1 || static_cast<size_t>(error.line) > lines || error.message.empty())
            std::abort();
    }
    // Any other exception leaves this function and ends the run as a finding.
    return 0;
}
