// Carrying out a lesson's settings at the points of the start-up where the
// user would otherwise answer.
#include "app/LessonStart.h"

#include <optional>
#include <vector>

#include "app/MeasuredDataCsv.h"
#include "app/MenuCommands.h"
#include "display/Display.h"
#include "display/Popup.h"
#include "entry/ParameterDialogs.h"
#include "entry/StartupEntry.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "numbers/ShortestDouble.h"
#include "sweep/SweepSound.h"
#include "texts/Language.h"

namespace {

// The GRAFIK menu's number on the bar.
constexpr int kGraphMenu = 3;

struct PendingLesson {
    std::optional<CouplingKind> coupling;
    std::optional<double> amplitude;  // of that coupling, when given
    std::optional<GraphKind> graph;
    bool skipStartup = false;
    std::vector<SettingProblem> boxes;
    // Until the start-up is through, the current lesson is the one the
    // start values and the settings describe.
    bool started = false;
};
PendingLesson gLesson;

std::optional<double> AmplitudeSetting(const LessonSettings& s, CouplingKind coupling) {
    switch (coupling) {
        case CouplingKind::Force: return s.F0;
        case CouplingKind::Suspension: return s.A;
        case CouplingKind::Acceleration: return s.a0;
        case CouplingKind::Current: return s.I0;
    }
    return std::nullopt;
}

// Where a coupling's amplitude is kept, and the dialog that asks for it.
double& AmplitudeField(CouplingKind coupling, Parameter& dialog) {
    switch (coupling) {
        case CouplingKind::Force: dialog = Parameter::F0; return gParams.F0;
        case CouplingKind::Acceleration: dialog = Parameter::a0; return gParams.a0;
        case CouplingKind::Current: dialog = Parameter::I0; return gParams.I0;
        case CouplingKind::Suspension: break;
    }
    dialog = Parameter::A;
    return gParams.A;
}

const char* ChoiceText(const char* name, int code) {
    for (const SettingChoice& choice : FindSetting(name)->choices)
        if (choice.code == code) return choice.text;
    return "";
}

ScreenChoice ShownScreen() {
    const bool mono = gDisplay.colourMode == Mono;
    switch (gDisplay.displayKind) {
        case Vga: return mono ? ScreenChoice::VgaMono : ScreenChoice::VgaColour;
        case Ega: return mono ? ScreenChoice::EgaMono : ScreenChoice::EgaColour;
        case FourColour: return ScreenChoice::Cga320;
        case TwoColour:
            return gDisplay.adapterClass == AdapterClass::Hercules ? ScreenChoice::Hercules
                                                                   : ScreenChoice::Cga640;
        default: return ScreenChoice::Ask;
    }
}

// Only letters, digits and ".-_~" stand as they are in an address.
std::string AddressText(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

void TakeLessonSettings(const SettingsReading& reading, bool problemsInBox) {
    ClearLessonSettings();
    const LessonSettings& s = reading.settings;
    if (s.lang) SetLanguage(static_cast<Language>(*s.lang));
    if (s.csv) SetCsvFormat(static_cast<CsvFormat>(*s.csv));
    if (s.screen) gScreenChoice = static_cast<ScreenChoice>(*s.screen);
    SetSoundOn(s.sound == 1);

    StartValues& start = gStartValues;
    start.D = s.D.value_or(start.D);
    start.m = s.m.value_or(start.m);
    start.f_err = s.f.value_or(start.f_err);
    start.A = s.A.value_or(start.A);
    start.k = s.k.value_or(start.k);
    start.v0 = s.v0.value_or(start.v0);
    start.x0 = s.x0.value_or(start.x0);
    start.F0 = s.F0.value_or(start.F0);
    start.a0 = s.a0.value_or(start.a0);
    start.I0 = s.I0.value_or(start.I0);
    start.dt = s.dt;
    start.skipScreen = s.startup == 1;
    gLesson.skipStartup = start.skipScreen;

    if (s.coupling) {
        gLesson.coupling = static_cast<CouplingKind>(*s.coupling);
        gLesson.amplitude = AmplitudeSetting(s, *gLesson.coupling);
    }
    if (s.graph) gLesson.graph = static_cast<GraphKind>(*s.graph);
    if (problemsInBox) gLesson.boxes = reading.problems;
}

void ClearLessonSettings() {
    gLesson = PendingLesson{};
    SetLanguage(Language::German);
    SetCsvFormat(std::nullopt);
    gScreenChoice = ScreenChoice::Ask;
    gStartValues = StartValues{};
    SetSoundOn(false);
}

void ShowLessonProblems() {
    for (const SettingProblem& problem : gLesson.boxes)
        AlertBox(1, SettingProblemBox(problem), 1, "OK");
}

void StartLesson() {
    gLesson.started = true;
    // The coupling as DATEN > Kopplungsart sets it, with the amplitude given
    // or the one its dialog offers (Enter at the dialog). Suspension was
    // asked for on the start-up screen already.
    if (gLesson.coupling && *gLesson.coupling != CouplingKind::Suspension) {
        Parameter dialog = Parameter::A;
        double& amplitude = AmplitudeField(*gLesson.coupling, dialog);
        gParams.coupling = *gLesson.coupling;
        amplitude = gLesson.amplitude.value_or(DialogDefault(dialog));
        ResetMotion();
    }
    // The start's own graph kind needs no command (which would also set the
    // time step given for it anew).
    if (gLesson.graph && *gLesson.graph != gGraphKind) OnMenuCommand(kGraphMenu, *gLesson.graph);
}

std::string CurrentSettingsQuery() {
    std::string query;
    auto add = [&](const char* name, const std::string& value) {
        if (!query.empty()) query += '&';
        query += name;
        query += '=';
        query += AddressText(value);
    };
    if (gDisplay.adapterClass != AdapterClass::EgaOrVga &&
        gDisplay.adapterClass != AdapterClass::Hercules)
        add("adapter", ChoiceText("adapter", static_cast<int>(gDisplay.adapterClass)));
    // Before the display is set up, the one the settings name.
    const ScreenChoice screen = gDisplay.ScreenWidth == 0 ? gScreenChoice : ShownScreen();
    if (screen != ScreenChoice::Ask) add("screen", ChoiceText("screen", static_cast<int>(screen)));
    add("lang", ChoiceText("lang", static_cast<int>(CurrentLanguage())));
    const CsvFormat languageFormat =
        CurrentLanguage() == Language::German ? CsvFormat::German : CsvFormat::International;
    if (CurrentCsvFormat() != languageFormat)
        add("csv", ChoiceText("csv", static_cast<int>(CurrentCsvFormat())));
    OscillatorParams p = gParams;
    GraphKind graph = gGraphKind;
    if (!gLesson.started) {
        const StartValues& start = gStartValues;
        p.D = start.D;
        p.m = start.m;
        p.k = start.k;
        p.f_err = start.f_err;
        p.A = start.A;
        p.F0 = start.F0;
        p.a0 = start.a0;
        p.I0 = start.I0;
        p.x0 = start.x0;
        p.v0 = start.v0;
        p.dt_base = start.dt.value_or(p.dt_base);
        p.coupling = gLesson.coupling.value_or(CouplingKind::Suspension);
        graph = gLesson.graph.value_or(DisplacementForceVelocity);
    }
    const std::pair<const char*, double> numbers[] = {
        {"D", p.D},   {"m", p.m},   {"k", p.k},   {"f", p.f_err}, {"A", p.A},  {"F0", p.F0},
        {"a0", p.a0}, {"I0", p.I0}, {"x0", p.x0}, {"v0", p.v0},   {"dt", p.dt_base},
    };
    for (const auto& [name, value] : numbers) {
        // The time step the display offers is no setting of the lesson.
        if (!gLesson.started && name[0] == 'd' && !gStartValues.dt) continue;
        add(name, ShortestDoubleText(name[0] == 'f' ? FrequencyOnGrid(value) : value));
    }
    add("coupling", ChoiceText("coupling", static_cast<int>(p.coupling)));
    add("graph", ChoiceText("graph", graph));
    if (gLesson.skipStartup) add("startup", "skip");
    if (SoundOn()) add("sound", "on");
    return query;
}
