// The table of lesson settings and its readers: the page's address pairs and
// the command-line words become one LessonSettings, every value checked as
// the same value typed at its prompt would be.
#include "app/Settings.h"

#include <array>
#include <map>

#include "app/MeasuredDataCsv.h"
#include "display/Display.h"
#include "entry/NumberEntry.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "numbers/ShortestDouble.h"
#include "texts/Language.h"
#include "texts/Texts.h"

namespace {

std::string AllowedValues(const Setting& setting, const char* separator) {
    std::string text;
    for (const SettingChoice& choice : setting.choices) {
        if (!text.empty()) text += separator;
        text += choice.text;
    }
    return text;
}

// The sentences of a problem, without the setting it is about.
std::vector<std::string> ProblemSentences(const SettingProblem& problem) {
    using Kind = SettingProblem::Kind;
    const std::string defaultUsed = TextString(TextId::SettingDefaultUsed);
    switch (problem.kind) {
        case Kind::Unknown: return {TextString(TextId::SettingUnknown)};
        case Kind::MissingValue: return {TextString(TextId::SettingMissing), defaultUsed};
        case Kind::NotANumber: return {TextString(TextId::SettingNotANumber), defaultUsed};
        case Kind::NotAllowed:
            return {TextString(TextId::SettingAllowed) + " " +
                        AllowedValues(*problem.setting, ", ") + ".",
                    defaultUsed};
        case Kind::NotOnThisCard: return {TextString(TextId::SettingNotOnThisCard), defaultUsed};
        case Kind::Refused: {
            std::string refusal = TextString(problem.refusal);
            for (char& c : refusal)
                if (c == '|') c = ' ';
            return {refusal, defaultUsed};
        }
    }
    return {};
}

// Words gathered into lines of at most `width` characters (a longer word
// stands alone on its line).
std::vector<std::string> Wrap(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Steps over the space; after the last word this lies beyond the text and ends the loop.
        start = end + 1;
        // Two spaces in a row give an empty word; dropping it leaves a single space between words.
        if (word.empty()) continue;
        // The 1 is the space before the word. At width 28, a line of 20 still takes a word of 7
        // (20 + 1 + 7 = 28), while a word of 8 starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Room for the box's lines on the narrow screen, beside the icon.
constexpr size_t kBoxLineWidth = 28;
// What the user wrote is shown cut to this length in the box.
constexpr size_t kBoxWrittenWidth = 24;

// The help's lines stay within 80 columns.
constexpr size_t kHelpLineWidth = 72;

// One setting as given: the bare value for checking, and the wording the user chose for the
// problem text. The missing flag tells "--D" as the last word from "--D=", whose empty value is
// checked like any other.
struct Given {
    std::string value;
    std::string written;
    bool missing = false;
};

// The coupling a start value drives: F0 and I0 only drive their own.
CouplingKind CouplingOf(Parameter which) {
    if (which == Parameter::F0) return CouplingKind::Force;
    if (which == Parameter::I0) return CouplingKind::Current;
    return CouplingKind::Suspension;
}

// Turns the gathered values into settings. Every number goes through the
// checks the same value typed at its prompt would, in the order and against
// the values the start-up screen asks it with: D against the m given with
// it (when that mass is one the model can work with at all), m against the
// D taken, then f err, A, k, v0, x0 and dt, each against what is taken
// before it; F0 and I0 with the coupling they drive.
void TakeValues(const std::map<std::string, Given, std::less<>>& given, SettingsReading& reading) {
    using Kind = SettingProblem::Kind;
    std::map<Parameter, std::pair<double, std::string>> numbers;
    for (const Setting& setting : kSettings) {
        const auto found = given.find(setting.name);
        if (found == given.end()) continue;
        const Given& g = found->second;
        if (g.missing) {
            reading.problems.push_back({Kind::MissingValue, g.written, &setting});
            continue;
        }
        if (setting.kind == SettingKind::Choice) {
            bool taken = false;
            for (const SettingChoice& choice : setting.choices) {
                if (g.value == choice.text) {
                    reading.settings.*setting.choice = choice.code;
                    taken = true;
                }
            }
            if (!taken) reading.problems.push_back({Kind::NotAllowed, g.written, &setting});
            continue;
        }
        const std::optional<double> value = ParseWholeNumber(g.value);
        if (!value) {
            reading.problems.push_back({Kind::NotANumber, g.written, &setting});
            continue;
        }
        numbers[setting.parameter->which] = {*value, g.written};
    }

    OscillatorParams base;
    auto check = [&](Parameter which, const OscillatorParams& against) {
        const auto found = numbers.find(which);
        if (found == numbers.end()) return;
        const auto& [value, written] = found->second;
        if (const auto refusal = ParameterRefusal(which, against, value)) {
            reading.problems.push_back(
                {Kind::Refused, written, FindSetting(RowOf(which).settingName), *refusal});
            return;
        }
        NumberSetting(reading.settings, which) = value;
        if (which != Parameter::dt) base.*RowOf(which).field = value;
    };
    // The mass D is checked against: the one given, unless it is 0, no
    // number, or one the model cannot work with even beside the D given.
    const auto mass = numbers.find(Parameter::m);
    if (mass != numbers.end()) {
        const double m = mass->second.first;
        OscillatorParams withD = base;
        if (const auto spring = numbers.find(Parameter::D); spring != numbers.end())
            withD.D = spring->second.first;
        if (!RuleRefusal(ValueRule::Mass, m, 0) && !ModelRefusal(withD, &OscillatorParams::m, m))
            base.m = m;
    }
    check(Parameter::D, base);
    base.m = OscillatorParams{}.m;
    for (const Parameter which : {Parameter::m, Parameter::f_err, Parameter::A, Parameter::k,
                                  Parameter::v0, Parameter::x0, Parameter::dt})
        check(which, base);
    for (const Parameter which : {Parameter::F0, Parameter::a0, Parameter::I0}) {
        OscillatorParams driven = base;
        driven.coupling = CouplingOf(which);
        check(which, driven);
    }
}

// Whether a word after --name is that setting's value: one of its choices,
// or a number; never another option.
bool CanBeValueOf(const Setting& setting, const std::string& word) {
    if (word.compare(0, 2, "--") == 0) return false;
    if (setting.kind == SettingKind::Number) return ParseWholeNumber(word).has_value();
    for (const SettingChoice& choice : setting.choices)
        if (word == choice.text) return true;
    return false;
}

void Gather(std::map<std::string, Given, std::less<>>& given, SettingsReading& reading,
            const std::string& name, Given value) {
    // Unknown names are reported here at once, so they stand before the problems TakeValues finds,
    // and a repeated one is reported each time.
    if (FindSetting(name) == nullptr) {
        reading.problems.push_back({SettingProblem::Kind::Unknown, value.written});
        return;
    }
    // Overwrites an earlier entry: of D=1 and D=2 the 2 remains. A final "--D" without a value
    // likewise replaces an earlier --D=1 and is reported as missing.
    given[name] = std::move(value);
}

}  // namespace

// The pointer leads into the static table, so problems can hold on to it; null means that there is
// no such setting.
const Setting* FindSetting(std::string_view name) {
    for (const Setting& setting : kSettings)
        if (name == setting.name) return &setting;
    return nullptr;
}

const char* ChoiceText(std::string_view name, int code) {
    for (const SettingChoice& choice : FindSetting(name)->choices)
        if (choice.code == code) return choice.text;
    return "";
}

SettingsReading ReadSettingPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    SettingsReading reading;
    std::map<std::string, Given, std::less<>> given;
    // The missing flag stays false for pairs, so "lang=" counts as a value and is reported as not
    // allowed.
    for (const auto& [name, value] : pairs) Gather(given, reading, name, {value, name + "=" + value});
    TakeValues(given, reading);
    return reading;
}

SettingsReading ReadCommandLine(const std::vector<std::string>& words) {
    SettingsReading reading;
    std::map<std::string, Given, std::less<>> given;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") {  // what follows are operands, even "--help"
            reading.operands.insert(reading.operands.end(),
                                    words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                    words.end());
            break;
        }
        if (word == "--help" || word == "-h") {
            reading.help = true;
            continue;
        }
        if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
            reading.operands.push_back(word);
            continue;
        }
        const size_t equals = word.find('=');
        if (equals != std::string::npos) {
            Gather(given, reading, word.substr(2, equals - 2), {word.substr(equals + 1), word});
            continue;
        }
        // --name value: the next word is the value only when it is one the
        // setting can take, so that neither the next option (--D --m=2) nor
        // the script's name after a last --screen is swallowed as a value.
        const std::string name = word.substr(2);
        const Setting* setting = FindSetting(name);
        if (setting == nullptr) {
            Gather(given, reading, name, {"", word});
        } else if (i + 1 < words.size() && CanBeValueOf(*setting, words[i + 1])) {
            Gather(given, reading, name, {words[i + 1], word + " " + words[i + 1]});
            ++i;
        } else {
            Gather(given, reading, name, {"", word, true});
        }
    }
    TakeValues(given, reading);
    return reading;
}

AdapterClass LessonAdapter(SettingsReading& reading, AdapterClass given) {
    LessonSettings& s = reading.settings;
    AdapterClass adapter = given;
    if (s.adapter)
        adapter = static_cast<AdapterClass>(*s.adapter);
    else if (s.screen == SettingCode(ScreenChoice::Hercules))
        adapter = AdapterClass::Hercules;
    if (s.screen && !AdapterOffers(adapter, static_cast<ScreenChoice>(*s.screen))) {
        reading.problems.push_back({SettingProblem::Kind::NotOnThisCard,
                                    std::string("screen=") + ChoiceText("screen", *s.screen),
                                    FindSetting("screen")});
        s.screen.reset();
    }
    return adapter;
}

std::string SettingProblemLine(const SettingProblem& problem) {
    // A terminal must show what was given, not act on its ESC or CR.
    std::string line = VisibleText(problem.written) + ":";
    for (const std::string& sentence : ProblemSentences(problem)) line += " " + sentence;
    return line;
}

std::string SettingProblemBox(const SettingProblem& problem) {
    std::string written = problem.written;
    // The longest result is 24 characters plus "..." and the ":" added below, 28 in all, which is
    // just kBoxLineWidth.
    if (written.size() > kBoxWrittenWidth) written = written.substr(0, kBoxWrittenWidth) + "...";
    std::string text = TextString(TextId::SettingLabel) + "|" + written + ":";
    for (const std::string& sentence : ProblemSentences(problem))
        for (const std::string& line : Wrap(sentence, kBoxLineWidth)) text += "|" + line;
    return text;
}

std::string SettingsHelp(const std::string& usage) {
    std::string text =
        usage +
        "\n\nA lesson's settings: --name=value or --name value on the command lines,\n"
        "name=value in the page's address (resonanz.html?name=value&...).\n"
        "After --name the next word is its value only if it is one of its values;\n"
        "after -- every word is an operand.\n\n";
    for (const Setting& setting : kSettings) {
        std::string option = "  --" + std::string(setting.name) + "=";
        option += setting.kind == SettingKind::Choice ? AllowedValues(setting, "|") : "NUMBER";
        text += option + "\n";
        std::string about = std::string(setting.sets) + "; default: " + setting.defaultText;
        if (const ParameterRow* row = setting.parameter) {
            about = std::string(row->settingAbout) + " (" + row->unit + ")" + row->settingNote +
                    "; default: " + ShortestDoubleText(StartValue(row->which)) + row->defaultNote;
        }
        for (const std::string& line : Wrap(about, kHelpLineWidth)) text += "      " + line + "\n";
    }
    text +=
        "\nEvery start value is shown as the default on the start-up screen, unless\n"
        "--startup=skip. A value the program would refuse when typed, a malformed value\n"
        "and an unknown name are reported with the setting's name, and the program\n"
        "starts with its own default for it. A setting given twice counts with its\n"
        "last value.\n";
    return text;
}
