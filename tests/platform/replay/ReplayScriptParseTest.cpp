// Reading replay scripts: every command, key names, and errors with their
// line numbers.
#include <gtest/gtest.h>

#include "platform/replay/ReplayScript.h"

namespace {

using Kind = ReplayCommand::Kind;

// Feeds script text to ParseReplayScript and compares the resulting commands field by field, or
// the line and message of the ReplayScriptError it throws. No script is carried out here; the most
// that happens is asking a ReplayScript for its adapter. One parses a single line for the table
// tests. If that does not give exactly one command it records a failure but still returns a
// command, a default one for an empty list, so the remaining rows of a table are checked too.
ReplayCommand One(const std::string& line) {
    std::vector<ReplayCommand> commands = ParseReplayScript(line + "\n");
    EXPECT_EQ(commands.size(), 1u) << line;
    return commands.empty() ? ReplayCommand{} : commands.front();
}

TEST(ReplayScriptParse, EveryCommandWithItsArguments) {
    const std::string text =
        "# a comment line\n"
        "adapter cga\n"
        "\n"
        "key F1\n"
        "   type 2.5 # not a comment\n"
        "move 12 34   # where the pointer goes\n"
        "press left+right\n"
        "release right\n"
        "click 100 200\n"
        "click 5 6 right\n"
        "idle\n"
        "polls 10\n"
        "ticks 36\n"
        "snapshot shot.png\n"
        "printer bytes.bin\n"
        "printout page.png\r\n"
        "printer-status paper-out\n"
        "printer-fail-after 120";
    std::vector<ReplayCommand> c = ParseReplayScript(text);
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0].kind, Kind::Adapter);
    EXPECT_EQ(c[0].adapter, AdapterClass::Cga);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Key);
    EXPECT_EQ(c[1].text, kKeyF1);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].kind, Kind::Type);
    // The text to type is the rest of the line as it stands, so # does not start a comment here,
    // while the move command after it drops its comment.
    EXPECT_EQ(c[2].text, "2.5 # not a comment");
    EXPECT_EQ(c[3].kind, Kind::Move);
    EXPECT_EQ(c[3].x, 12);
    EXPECT_EQ(c[3].y, 34);
    EXPECT_EQ(c[4].kind, Kind::Press);
    EXPECT_EQ(c[4].buttons, kButtonLeft | kButtonRight);
    EXPECT_EQ(c[5].kind, Kind::Release);
    EXPECT_EQ(c[5].buttons, kButtonRight);
    EXPECT_EQ(c[6].kind, Kind::Click);
    EXPECT_EQ(c[6].buttons, kButtonLeft);
    EXPECT_EQ(c[6].x, 100);
    EXPECT_EQ(c[6].y, 200);
    EXPECT_EQ(c[7].buttons, kButtonRight);
    EXPECT_EQ(c[8].kind, Kind::Idle);
    EXPECT_EQ(c[9].kind, Kind::Polls);
    EXPECT_EQ(c[9].count, 10);
    EXPECT_EQ(c[10].kind, Kind::Ticks);
    EXPECT_EQ(c[10].count, 36);
    EXPECT_EQ(c[11].kind, Kind::Snapshot);
    EXPECT_EQ(c[11].text, "shot.png");
    EXPECT_EQ(c[12].kind, Kind::Printer);
    EXPECT_EQ(c[12].text, "bytes.bin");
    EXPECT_EQ(c[13].kind, Kind::Printout);
    // This line ends in CR LF; the CR must not become part of the file name.
    EXPECT_EQ(c[13].text, "page.png");
    EXPECT_EQ(c[14].kind, Kind::PrinterStatus);
    EXPECT_EQ(c[14].text, "paper-out");
    EXPECT_EQ(c[15].kind, Kind::PrinterFailAfter);
    EXPECT_EQ(c[15].count, 120);
    // The last command has no newline after it and must still be read.
    EXPECT_EQ(c[15].line, 18);

    EXPECT_EQ(ReplayScript(c).Adapter(), AdapterClass::Cga);
    // Without an adapter command the script asks for EGA or VGA.
    EXPECT_EQ(ReplayScript(ParseReplayScript("idle\n")).Adapter(), AdapterClass::EgaOrVga);
}

TEST(ReplayScriptParse, AdapterNames) {
    const std::pair<const char*, AdapterClass> cases[] = {
        {"adapter ega-vga", AdapterClass::EgaOrVga},
        {"adapter cga", AdapterClass::Cga},
        {"adapter hercules", AdapterClass::Hercules},
        {"adapter mono-text", AdapterClass::MonochromeText},
    };
    for (const auto& [line, adapter] : cases) EXPECT_EQ(One(line).adapter, adapter) << line;
}

TEST(ReplayScriptParse, KeyNamesAndSingleCharacters) {
    // The expected strings are what the program reads for a key. Function keys such as F3 are two
    // characters beginning with NUL, hence the initialiser list: a plain C string would end at the
    // NUL. Letter case does not matter in a name (Enter, enter), a lone F is the letter and not a
    // cut-off function key, and UTF-8 characters become one code page 437 byte, as ä becomes 0x84.
    const std::pair<const char*, std::string> cases[] = {
        {"F1", kKeyF1},
        {"F2", kKeyF2},
        {"F3", std::string{'\0', '\x3D'}},
        {"F9", std::string{'\0', '\x43'}},
        {"F10", kKeyF10},
        {"Enter", "\r"},
        {"enter", "\r"},
        {"Esc", "\x1b"},
        {"Backspace", "\b"},
        {"Tab", "\t"},
        {"Up", kKeyUp},
        {"Down", kKeyDown},
        {"Left", kKeyLeft},
        {"Right", kKeyRight},
        {"Home", kKeyHome},
        {"End", kKeyEnd},
        {"Delete", kKeyDelete},
        {"Space", " "},
        {"a", "a"},
        {"F", "F"},
        {"#", "#"},
        {"\xC3\xA4", "\x84"},  // ä
        {"\xC2\xB2", "\xFD"},  // ²
    };
    for (const auto& [name, encoding] : cases) {
        ReplayCommand c = One(std::string("key ") + name);
        EXPECT_EQ(c.kind, Kind::Key) << name;
        EXPECT_EQ(c.text, encoding) << name;
    }
    // After a key, # starts a comment; in the place of the key, as in the table, it is the key
    // itself.
    EXPECT_EQ(One("key x # the letter").text, "x");
}

TEST(ReplayScriptParse, ShiftBeforeAKeyName) {
    // Shift is reported only in the flag; the encoding stays that of the plain key. A lone + is a
    // character to type, not a separator with something missing.
    const struct {
        const char* line;
        std::string encoding;
        bool shift;
    } cases[] = {
        {"key Shift+Up", kKeyUp, true},
        {"key shift+left", kKeyLeft, true},
        {"key Shift+Enter", kKeyEnter, true},
        {"key Up", kKeyUp, false},
        {"key +", "+", false},
    };
    for (const auto& c : cases) {
        ReplayCommand command = One(c.line);
        EXPECT_EQ(command.kind, Kind::Key) << c.line;
        EXPECT_EQ(command.text, c.encoding) << c.line;
        EXPECT_EQ(command.shift, c.shift) << c.line;
    }
    // A prefix with no key or an unknown key after it is an error, not a key without Shift.
    for (const char* line : {"key Shift+\n", "key Shift+Frob\n"}) {
        EXPECT_THROW(ParseReplayScript(line), ReplayScriptError) << line;
    }
}

// A tap is a click of a finger at a place, the left button to every reader;
// it names no button.
TEST(ReplayScriptParse, TapIsALeftClickByTouch) {
    const ReplayCommand tap = One("tap 7 8");
    EXPECT_EQ(tap.kind, Kind::Click);
    EXPECT_EQ(tap.x, 7);
    EXPECT_EQ(tap.y, 8);
    EXPECT_EQ(tap.buttons, kButtonLeft);
    EXPECT_TRUE(tap.touch);
    EXPECT_FALSE(One("click 7 8").touch);
    EXPECT_FALSE(One("click 7 8 left").touch);
}

TEST(ReplayScriptParse, PrinterStatusWords) {
    // The parser keeps the word itself; it becomes status bits when the script runs.
    for (const char* word : {"ok", "busy", "paper-out", "offline", "error"})
        EXPECT_EQ(One(std::string("printer-status ") + word).text, word);
}

TEST(ReplayScriptParse, ErrorsNameTheirLine) {
    struct Case {
        std::string text;
        int line;
        std::string message;  // part of the message
    };
    // Each message is only a part of the expected text. "press left+" is split at the plus, so the
    // empty word after it is looked up as a button. A comment may stand before the adapter command
    // but another command may not. The text with a NUL in it is given its length, 11, because it
    // would otherwise end after "id".
    const Case cases[] = {
        {"idle\nfrobnicate\n", 2, "unknown command 'frobnicate'"},
        {"move 1\n", 1, "move takes X Y"},
        {"move 1 2 3\n", 1, "move takes X Y"},
        {"\n\nmove 1 zwei\n", 3, "bad number 'zwei'"},
        {"move 1.5 2\n", 1, "bad number '1.5'"},
        {"move -1 2\n", 1, "must not be negative"},
        {"click 1 2 thumb\n", 1, "unknown button 'thumb'"},
        {"tap 1 2 left\n", 1, "tap takes X Y"},
        {"tap 1\n", 1, "tap takes X Y"},
        {"press left+\n", 1, "unknown button ''"},
        {"polls\n", 1, "polls takes a count"},
        {"ticks 12x\n", 1, "bad number '12x'"},
        {"ticks 99999999999\n", 1, "too large"},
        {"printer-fail-after -3\n", 1, "must not be negative"},
        {"key\n", 1, "key takes"},
        {"key Enter Esc\n", 1, "key takes one key"},
        {"key F11\n", 1, "unknown key 'F11'"},
        {"type\n", 1, "type takes the text"},
        {"idle now\n", 1, "idle takes no arguments"},
        {"snapshot\n", 1, "snapshot takes one file name"},
        {"snapshot a.png b.png\n", 1, "snapshot takes one file name"},
        {"printer-status jammed\n", 1, "unknown printer status 'jammed'"},
        {"adapter vga\n", 1, "unknown adapter 'vga'"},
        {"# first\nidle\nadapter cga\n", 3, "adapter must be the first command"},
        // A control character in a word is shown, not swallowed by the terminal.
        {std::string("idle\nid\0le\n", 11), 2, "unknown command 'id\\x00le'"},
        {"key F\x7f\n", 1, "unknown key 'F\\x7f'"},
        // A byte order mark counts only at the very beginning.
        {"idle\n\xEF\xBB\xBFidle\n", 2, "unknown command '\xEF\xBB\xBFidle'"},
    };
    for (const Case& c : cases) {
        try {
            ParseReplayScript(c.text);
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ReplayScriptError& error) {
            EXPECT_EQ(error.line, c.line) << c.text;
            EXPECT_NE(error.message.find(c.message), std::string::npos)
                << c.text << " gave: " << error.message;
        }
    }
}

// The longest script still counts its lines; one byte more is refused
// before a line is read.
TEST(ReplayScriptParse, ScriptLengthIsLimited) {
    std::string longest(kMaxReplayScriptBytes, '\n');
    // Five of the newlines become "idle " and the very last one stays to end that line. With N
    // bytes in all, N - 6 newlines come before it, so the command is on line N - 5.
    longest.replace(longest.size() - 6, 5, "idle ");
    const std::vector<ReplayCommand> commands = ParseReplayScript(longest);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].line, static_cast<int>(kMaxReplayScriptBytes) - 5);

    try {
        ParseReplayScript(longest + "\n");
        ADD_FAILURE() << "a script one byte too long was read";
    } catch (const ReplayScriptError& error) {
        // The length is checked for the script as a whole, so no line can be named and the line is
        // 0.
        EXPECT_EQ(error.line, 0);
        EXPECT_EQ(error.message, "script too long (more than 16 MiB)");
    }
}

// Editors on some systems begin a UTF-8 file with a byte order mark: it is
// skipped, and the line numbers stay.
TEST(ReplayScriptParse, ByteOrderMarkAtTheStartIsSkipped) {
    const std::vector<ReplayCommand> c = ParseReplayScript("\xEF\xBB\xBFidle\nkey Enter\n");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, Kind::Idle);
    EXPECT_EQ(c[0].line, 1);
    EXPECT_EQ(c[1].line, 2);
    // The literal is in two pieces because a hex escape takes in every hex digit that follows:
    // written as one, the "ad" of "adapter" would belong to \xBF. The adapter command must still
    // count as the first one after the mark.
    const std::vector<ReplayCommand> adapter = ParseReplayScript("\xEF\xBB\xBF" "adapter cga\n");
    ASSERT_EQ(adapter.size(), 1u);
    EXPECT_EQ(adapter[0].adapter, AdapterClass::Cga);
}

TEST(ReplayScriptParse, CommentsAndBlankLinesOnly) {
    // A script without commands gives an empty list, not an error.
    EXPECT_TRUE(ParseReplayScript("").empty());
    EXPECT_TRUE(ParseReplayScript("# nothing\n\n   \n\t# more\n").empty());
}

}  // namespace
