// Reading a replay script: one command per line (docs/replay.md).
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/core/Fonts.h"
#include "platform/core/Core.h"
#include "platform/replay/ReplayScript.h"

namespace {

using Kind = ReplayCommand::Kind;

// Both views point at string literals, which live as long as the program. An encoding that begins
// with a zero byte needs its length spelled out in the table: built from the bare literal, the
// view would stop at that zero and be empty.
struct KeyName {
    std::string_view name;
    std::string_view encoding;  // as PollKey returns the key
};

// Special keys are "\0" and their PC scan code (kKeyF1 ... in Platform.h).
constexpr std::array<KeyName, 23> kKeyNames{{
    {"F1", {"\0\x3B", 2}},
    {"F2", {"\0\x3C", 2}},
    {"F3", {"\0\x3D", 2}},
    {"F4", {"\0\x3E", 2}},
    {"F5", {"\0\x3F", 2}},
    {"F6", {"\0\x40", 2}},
    {"F7", {"\0\x41", 2}},
    {"F8", {"\0\x42", 2}},
    {"F9", {"\0\x43", 2}},
    {"F10", {"\0\x44", 2}},
    {"Enter", "\r"},
    {"Esc", "\x1b"},
    {"Backspace", "\b"},
    {"Tab", "\t"},
    {"Up", {"\0\x48", 2}},
    {"Down", {"\0\x50", 2}},
    {"Left", {"\0\x4B", 2}},
    {"Right", {"\0\x4D", 2}},
    {"Home", {"\0\x47", 2}},
    {"End", {"\0\x4F", 2}},
    {"Delete", {"\0\x53", 2}},
    {"Space", " "},
    {"Escape", "\x1b"},
}};

// Compares without regard to case. tolower is undefined for most negative values, and bytes of
// UTF-8 text can be negative as char, hence the casts. Key and button names are matched this way;
// command words, adapters and printer states need the exact spelling.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The arguments of a line: blank-separated words up to a "#" that begins a
// word (a trailing comment).
std::vector<std::string_view> Words(std::string_view rest) {
    // The views point into the script's text, so they must not outlive it.
    std::vector<std::string_view> words;
    for (;;) {
        rest = TrimLeft(rest);
        if (rest.empty() || rest.front() == '#') break;
        // A "#" is looked for at the start of a word alone: "a#b" stays one word, while "a #b"
        // gives just "a".
        size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end])) ++end;
        words.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return words;
}

// Turns the arguments of one line into values. Whatever it rejects goes through Fail, so that the
// error carries the line number.
class LineParser {
public:
    LineParser(int line, std::string_view word, std::string_view rest)
        : line_(line), word_(word), rest_(rest) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw ReplayScriptError{line_, message};
    }

    // A trailing comment does not count: "move 3 4 # corner" has two arguments and passes for
    // least = most = 2.
    std::vector<std::string_view> Args(size_t least, size_t most, const char* usage) const {
        std::vector<std::string_view> args = Words(rest_);
        if (args.size() < least || args.size() > most) Fail(std::string(word_) + " takes " + usage);
        return args;
    }

    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12x". It skips no blanks and takes no plus sign. A value too big for long is reported as a
    // bad number, one merely above most as too large.
    long Number(std::string_view text, long most) const {
        long value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size())
            Fail("bad number '" + std::string(text) + "'");
        if (value < 0) Fail("number must not be negative: '" + std::string(text) + "'");
        if (value > most) Fail("number too large: '" + std::string(text) + "'");
        return value;
    }

    // Walks the names between plus signs: for "left+right" plus is 4, "left" sets its bit, five
    // characters go and "right" is the last name. A name given twice changes nothing, and "left+"
    // fails because the name after the plus is empty.
    int Buttons(std::string_view text) const {
        int buttons = 0;
        while (true) {
            size_t plus = text.find('+');
            std::string_view name = text.substr(0, plus);
            if (SameWord(name, "left"))
                buttons |= kButtonLeft;
            else if (SameWord(name, "right"))
                buttons |= kButtonRight;
            else if (SameWord(name, "middle"))
                buttons |= kButtonMiddle;
            else
                Fail("unknown button '" + std::string(name) + "' (left, right, middle)");
            if (plus == std::string_view::npos) break;
            text.remove_prefix(plus + 1);
        }
        return buttons;
    }

    // Single characters are tried first and keep their case, so "a" and "A" are different keys,
    // whereas "enter" and "Enter" are the same. A character without a one-byte code falls through
    // to the names and ends in the error.
    std::string Key(std::string_view name) const {
        if (TextLength(name) == 1) {
            std::string code = Cp437FromUtf8(name);
            if (code.size() == 1) return code;
        }
        for (const KeyName& key : kKeyNames)
            if (SameWord(name, key.name)) return std::string(key.encoding);
        Fail("unknown key '" + std::string(name) + "'");
    }

private:
    int line_;
    std::string_view word_, rest_;
};

// Coordinates of the widest screen with room to spare; the pointer is not
// cut to the screen here, the program sees what the script says.
constexpr long kMaxCoordinate = 32767;
constexpr long kMaxCount = 1'000'000'000;

// Picks the branch by the command word, checks the arguments and fills just the fields that kind
// uses; the others keep their defaults. It returns a complete command or throws, so the caller
// never stores a half-read one.
ReplayCommand ParseLine(int line, std::string_view word, std::string_view rest) {
    LineParser p(line, word, rest);
    ReplayCommand c;
    c.line = line;
    if (word == "adapter") {
        auto a = p.Args(1, 1, "one of ega-vga, cga, hercules, mono-text");
        c.kind = Kind::Adapter;
        if (a[0] == "ega-vga")
            c.adapter = AdapterClass::EgaOrVga;
        else if (a[0] == "cga")
            c.adapter = AdapterClass::Cga;
        else if (a[0] == "hercules")
            c.adapter = AdapterClass::Hercules;
        else if (a[0] == "mono-text")
            c.adapter = AdapterClass::MonochromeText;
        else
            p.Fail("unknown adapter '" + std::string(a[0]) +
                   "' (ega-vga, cga, hercules, mono-text)");
    } else if (word == "key") {
        // The key is the first word as it stands, so that "key #" is the key #.
        std::string_view r = TrimLeft(rest);
        size_t end = 0;
        while (end < r.size() && !IsBlank(r[end])) ++end;
        if (end == 0) p.Fail("key takes a key name or a single character");
        std::string_view after = TrimLeft(r.substr(end));
        // A comment may follow the key: "key # # note" gives the key # and skips the rest.
        if (!after.empty() && after.front() != '#') p.Fail("key takes one key");
        c.kind = Kind::Key;
        std::string_view name = r.substr(0, end);
        // Shift+NAME: a named key with Shift held (Shift+Up moves by one pixel
        // where the arrows stand in for the mouse).
        constexpr std::string_view kShift = "Shift+";
        // The strict > leaves a bare "Shift+" whole, to be refused as an unknown key; "Shift++"
        // becomes "+" with shift set.
        if (name.size() > kShift.size() && SameWord(name.substr(0, kShift.size()), kShift)) {
            name.remove_prefix(kShift.size());
            c.shift = true;
        }
        c.text = p.Key(name);
    } else if (word == "type") {
        // The rest of the line after one blank, as it stands ("#" included).
        if (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        // Just one blank has gone by now, so "type" followed by two blanks types a single blank.
        if (rest.empty()) p.Fail("type takes the text to type");
        c.kind = Kind::Type;
        c.text = std::string(rest);
    } else if (word == "move") {
        auto a = p.Args(2, 2, "X Y");
        c.kind = Kind::Move;
        c.x = static_cast<int>(p.Number(a[0], kMaxCoordinate));
        c.y = static_cast<int>(p.Number(a[1], kMaxCoordinate));
    } else if (word == "press" || word == "release") {
        auto a = p.Args(1, 1, "a button: left, right, middle or a combination such as left+right");
        c.kind = word == "press" ? Kind::Press : Kind::Release;
        c.buttons = p.Buttons(a[0]);
    } else if (word == "click" || word == "tap") {
        // A tap is a click of a finger: the left button to every reader.
        c.touch = word == "tap";
        // A tap takes no button, so the size test below picks the left one for it.
        auto a = c.touch ? p.Args(2, 2, "X Y") : p.Args(2, 3, "X Y [BUTTON]");
        c.kind = Kind::Click;
        c.x = static_cast<int>(p.Number(a[0], kMaxCoordinate));
        c.y = static_cast<int>(p.Number(a[1], kMaxCoordinate));
        c.buttons = a.size() == 3 ? p.Buttons(a[2]) : kButtonLeft;
    } else if (word == "idle") {
        p.Args(0, 0, "no arguments");
        c.kind = Kind::Idle;
    } else if (word == "polls" || word == "ticks" || word == "printer-fail-after") {
        auto a = p.Args(1, 1, "a count");
        c.kind = word == "polls"   ? Kind::Polls
                 : word == "ticks" ? Kind::Ticks
                                   : Kind::PrinterFailAfter;
        c.count = p.Number(a[0], kMaxCount);
    } else if (word == "snapshot" || word == "printer" || word == "printout" || word == "data" ||
               word == "describe" || word == "sound") {
        auto a = p.Args(1, 1, "one file name");
        c.kind = word == "snapshot"   ? Kind::Snapshot
                 : word == "printer"  ? Kind::Printer
                 : word == "printout" ? Kind::Printout
                 : word == "data"     ? Kind::Data
                 : word == "describe" ? Kind::Describe
                                      : Kind::Sound;
        c.text = std::string(a[0]);
    } else if (word == "printer-status") {
        auto a = p.Args(1, 1, "one of ok, busy, paper-out, offline, error");
        static constexpr std::array<std::string_view, 5> states{"ok", "busy", "paper-out",
                                                                "offline", "error"};
        bool known = false;
        for (std::string_view s : states) known = known || a[0] == s;
        if (!known)
            p.Fail("unknown printer status '" + std::string(a[0]) +
                   "' (ok, busy, paper-out, offline, error)");
        c.kind = Kind::PrinterStatus;
        c.text = std::string(a[0]);
    } else {
        p.Fail("unknown command '" + std::string(word) + "'");
    }
    return c;
}

// Editors on some systems begin a UTF-8 file with a byte order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Cuts the text into lines, hands those that hold a command to ParseLine and collects the results
// in script order. The first error ends the parse, so a caller gets the whole script or an
// exception. A text without commands gives an empty vector.
std::vector<ReplayCommand> ParseReplayScript(const std::string& text) {
    if (text.size() > kMaxReplayScriptBytes)
        throw ReplayScriptError{0, "script too long (more than 16 MiB)"};
    std::vector<ReplayCommand> commands;
    std::string_view all = text;
    // Left in place, the mark would become part of the first word and make it unknown.
    if (all.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        all.remove_prefix(kByteOrderMark.size());
    int line = 0;
    while (!all.empty()) {
        size_t end = all.find('\n');
        std::string_view raw = all.substr(0, end);
        // The last line may lack its newline: find then returns npos, and all that is left is
        // consumed, which ends the loop.
        all.remove_prefix(end == std::string_view::npos ? all.size() : end + 1);
        // Counted before blank and comment lines are skipped, so that the number matches the one
        // an editor shows.
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Trimmed on the left alone, since blanks at the end belong to the text of type.
        std::string_view content = TrimLeft(raw);
        // The empty test must come first: front needs at least one character.
        if (Trim(content).empty() || content.front() == '#') continue;
        size_t wordEnd = 0;
        while (wordEnd < content.size() && !IsBlank(content[wordEnd])) ++wordEnd;
        ReplayCommand c;
        try {
            c = ParseLine(line, content.substr(0, wordEnd), content.substr(wordEnd));
        } catch (const ReplayScriptError& error) {
            // The message quotes the script's own words, control bytes too.
            throw ReplayScriptError{error.line, VisibleText(error.message)};
        }
        // Blank lines and comments may come before it, as they add no command. A second adapter
        // line is refused here too.
        if (c.kind == Kind::Adapter && !commands.empty())
            throw ReplayScriptError{line, "adapter must be the first command"};
        commands.push_back(std::move(c));
    }
    return commands;
}
