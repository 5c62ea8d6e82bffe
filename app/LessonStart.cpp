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
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "numbers/ShortestDouble.h"
#include "sweep/SweepSound.h"
#include "texts/Language.h"

namespace {

// Maps the display that was set up back to the screen setting that names it, for
// CurrentSettingsQuery. A kind without a case gives Ask, which the query leaves out.
ScreenChoice ShownScreen(const DisplayProfile& d) {
    const bool mono = d.colourMode == ColourMode::Mono;
    switch (d.displayKind) {
        case DisplayKind::Vga:
            return mono ? ScreenChoice::VgaMono : ScreenChoice::VgaColour;
        case DisplayKind::Ega:
            return mono ? ScreenChoice::EgaMono : ScreenChoice::EgaColour;
        case DisplayKind::FourColour:
            return ScreenChoice::Cga320;
        case DisplayKind::TwoColour:
            // Two-colour displays exist on more than one adapter, so the kind alone doesn't decide
            // and the adapter class has to.
            return d.adapterClass == AdapterClass::Hercules ? ScreenChoice::Hercules
                                                            : ScreenChoice::Cga640;
        default: return ScreenChoice::Ask;
    }
}

// Only letters, digits and ".-_~" stand as they are in an address.
std::string AddressText(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: where char is signed, a byte from 0x80 up would be negative and c
    // >> 4 would index before kHex. The UTF-8 bytes C3 A4 come out as "%C3%A4".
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

void TakeLessonSettings(Lesson& lesson, const SettingsReading& reading, bool problemsInBox) {
    // This must come first: it replaces the whole lesson and sets the language back, so it would
    // wipe anything taken before it.
    ClearLessonSettings(lesson);
    const LessonSettings& s = reading.settings;
    if (s.lang) SetLanguage(static_cast<Language>(*s.lang));
    if (s.csv) lesson.csvFormat = static_cast<CsvFormat>(*s.csv);
    if (s.screen) lesson.screen = static_cast<ScreenChoice>(*s.screen);
    // An absent sound setting compares unequal to 1, so the sound is then switched off.
    SetSoundOn(lesson.sweep.sound, s.sound == 1);

    StartValues& start = lesson.start;
    start.given = s.numbers;
    start.skipScreen = s.startup == 1;

    // The amplitude is looked up for the chosen coupling only. Without a coupling setting, a given
    // amplitude stays just among the start values.
    if (s.coupling) {
        lesson.pending.coupling = static_cast<CouplingKind>(*s.coupling);
        lesson.pending.amplitude = NumberSetting(s, AmplitudeOf(*lesson.pending.coupling));
    }
    if (s.graph) lesson.pending.graph = static_cast<GraphKind>(*s.graph);
    if (problemsInBox) lesson.pending.boxes = reading.problems;
}

void ClearLessonSettings(Lesson& lesson) {
    // The assignment also drops the measured data and the menu texts the bar points into, so it
    // belongs before a run and not during one. The language is kept outside the lesson and needs
    // its own reset.
    lesson = Lesson{};
    SetLanguage(Language::German);
}

void ShowLessonProblems(const Lesson& lesson) {
    for (const SettingProblem& problem : lesson.pending.boxes)
        AlertBox(1, SettingProblemBox(problem), 1, "OK");
}

// Applies the coupling before the graph kind, so that the graph command already works on the final
// coupling and amplitude. The graph kind can be passed as the menu item because GraphCommand casts
// the item straight back to a kind.
void StartLesson(Lesson& lesson) {
    // From here on CurrentSettingsQuery reads the model's values instead of the pending ones.
    lesson.pending.started = true;
    // The coupling as DATEN > Kopplungsart sets it, with the amplitude given
    // or the one its dialog offers (Enter at the dialog). Suspension was
    // asked for on the start-up screen already.
    if (lesson.pending.coupling && *lesson.pending.coupling != CouplingKind::Suspension) {
        // The amplitude's table row holds a pointer to the member of the parameters, so one
        // assignment serves every coupling. A given amplitude of 0 is kept, since value_or looks
        // only at whether a value is present.
        const Parameter amplitude = AmplitudeOf(*lesson.pending.coupling);
        lesson.records.model.params.coupling = *lesson.pending.coupling;
        lesson.records.model.params.*RowOf(amplitude).field = lesson.pending.amplitude.value_or(
            DialogDefault(lesson.records.model.params, amplitude));
        // The motion is reset after the coupling and amplitude are written, because it is handed
        // those parameters.
        ResetMotion(lesson.records.model.params, lesson.records.model.motion);
    }
    // The start's own graph kind needs no command (which would also set the
    // time step given for it anew).
    if (lesson.pending.graph && *lesson.pending.graph != lesson.records.model.graphKind)
        OnMenuCommand(lesson, kGraphMenu, static_cast<int>(*lesson.pending.graph));
}

// Builds the query in two modes. Once StartLesson has run, the values come from the model; before
// that, they are put together from the settings and the program's start values, because the model
// doesn't hold them yet.
std::string CurrentSettingsQuery(const Lesson& lesson) {
    std::string query;
    // Only the value is escaped; names go in as they stand and must be plain text. The "&" goes
    // before each pair except the first.
    auto add = [&](const char* name, const std::string& value) {
        if (!query.empty()) query += '&';
        query += name;
        query += '=';
        query += AddressText(value);
    };
    // Hercules needs no pair of its own here, because LessonAdapter derives that adapter from the
    // Hercules screen choice.
    if (lesson.records.display.adapterClass != AdapterClass::EgaOrVga &&
        lesson.records.display.adapterClass != AdapterClass::Hercules)
        add("adapter",
            ChoiceText("adapter", static_cast<int>(lesson.records.display.adapterClass)));
    // Before the display is set up, the one the settings name.
    const ScreenChoice screen = lesson.records.display.ScreenWidth == 0
                                    ? lesson.screen
                                    : ShownScreen(lesson.records.display);
    if (screen != ScreenChoice::Ask) add("screen", ChoiceText("screen", static_cast<int>(screen)));
    add("lang", ChoiceText("lang", static_cast<int>(CurrentLanguage())));
    // Written only when it is not the one the language brings.
    const CsvFormat languageFormat = CurrentCsvFormat(std::nullopt);
    const CsvFormat format = CurrentCsvFormat(lesson.csvFormat);
    // With German screens, a chosen International format is written, while a chosen German one is
    // left out as it changes nothing.
    if (format != languageFormat) add("csv", ChoiceText("csv", static_cast<int>(format)));
    // A copy, so that filling in start values below leaves the lesson's own parameters alone.
    OscillatorParams p = lesson.records.model.params;
    GraphKind graph = lesson.records.model.graphKind;
    if (!lesson.pending.started) {
        // These fallbacks must match the coupling and graph kind that SetStartValues gives the
        // model, or the link would describe another lesson before the start than after it.
        p.coupling = lesson.pending.coupling.value_or(CouplingKind::Suspension);
        graph = lesson.pending.graph.value_or(GraphKind::DisplacementForceVelocity);
    }
    for (const ParameterRow& row : ParameterTable()) {
        if (!lesson.pending.started) {
            const std::optional<double>& given = lesson.start.given[ParameterIndex(row.which)];
            // The time step the display offers is no setting of the lesson.
            if (!given && row.which == Parameter::dt) continue;
            p.*row.field = given.value_or(StartValue(row.which));
        }
        const double value = p.*row.field;
        add(row.settingName,
            ShortestDoubleText(row.which == Parameter::f_err ? FrequencyOnGrid(value) : value));
    }
    add("coupling", ChoiceText("coupling", static_cast<int>(p.coupling)));
    add("graph", ChoiceText("graph", static_cast<int>(graph)));
    if (lesson.start.skipScreen) add("startup", "skip");
    if (lesson.sweep.sound.on) add("sound", "on");
    return query;
}
