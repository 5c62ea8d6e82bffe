// The description of the screen, as the replay tool writes it for the README's
// lesson run by keys alone (tests/lesson/described-lesson.replay), in German
// and in English: each kind of moment says its line, in the order the
// moments come, with the values the program holds.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/GermanCsv.h"
#include "support/ReplayRun.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Named(const std::string& name) { return ProcessOwnName("describe", name); }

// The lesson's script with its files renamed for this process.
std::string LessonScript(const std::string& language) {
    std::string script =
        ReadText(std::string(RESONANZ_SOURCE_DIR) + "/tests/lesson/described-lesson.replay");
    EXPECT_FALSE(script.empty());
    for (const char* file : {"described-lesson.txt", "described-lesson.csv"}) {
        const size_t at = script.find(file);
        EXPECT_NE(at, std::string::npos) << file;
        if (at != std::string::npos) script.replace(at, std::string(file).size(), Named(language + "_" + file));
    }
    // The measured points at the end, for the amplitudes said.
    return script + "data " + Named(language + "_points.csv") + "\n";
}

struct Moment {
    const char* what;
    const char* german;
    const char* english;
};

// Each moment's line, in the order the lesson reaches them.
const Moment kMoments[] = {
    {"the first list opens", "Liste SICHERER BILDSCHIRM ?: EGA, VGA, CGA",
     "List WHICH SCREEN?: EGA, VGA, CGA"},
    {"the highlight moves", "Markiert: EGA", "Highlighted: EGA"},
    {"the second list", "Liste FARBMODUS: Color, Mono", "List COLOURS: Colour, Mono"},
    {"the title screen", "ERZWUNGENE SCHWINGUNGEN und Energieaustausch",
     "FORCED OSCILLATIONS and energy exchange"},
    {"its prompt", "Weiter ?", "Go on?"},
    {"a prompt with unit and default", "Eingabe: Rückstellkonstante D < N/m >, Vorgabe 1",
     "Input: Spring constant D < N/m >, default 1"},
    {"Enter on an empty field", "Vorgabe übernommen: 1", "Default taken: 1"},
    {"the mass prompt", "Eingabe: Masse m < kg >, Vorgabe 1", "Input: Mass m < kg >, default 1"},
    {"a typed value", "Eingegeben: 0", "Entered: 0"},
    {"its refusal",
     "Meldung: Masse m = 0 ist nicht möglich. Bitte einen Wert ungleich 0 eingeben. Knöpfe: OK",
     "Message: Mass m = 0 is not possible. Please enter a value other than 0. Buttons: OK"},
    {"the prompt again", "Eingabe: Masse m < kg >, Vorgabe 1", "Input: Mass m < kg >, default 1"},
    {"the eigenfrequency shown", "Frequenz d. Eigenschw. f = 0.159 Hz",
     "Natural frequency f = 0.159 Hz"},
    {"the last prompt", "Eingabe: Zeitschritt dt < s >, Vorgabe 0.1",
     "Input: Time step dt < s >, default 0.1"},
    {"the entry screen's hint", "Frequenzerhöhung mit linker Maustaste",
     "Left button raises the frequency"},
    {"the first sweep", "Durchlauf x-F-v-t", "Sweep x-F-v-t"},
    {"its readouts", "f err = 0.12 Hz, f = 0.159 Hz", "f err = 0.12 Hz, f = 0.159 Hz"},
    {"the menu bar opened", "Menü DESK: Quit, Start, Info, Autor",
     "Menu DESK: Quit, Start, Info, Author"},
    {"the item under the highlight", "Markiert: Quit", "Highlighted: Quit"},
    {"the next menu", "Menü GRAFIK: P-F-v-t, x-F-v-t, P-F-v-t/x-v-t, Phasendiagramm, Resonanzkurve",
     "Menu GRAPH: P-F-v-t, x-F-v-t, P-F-v-t/x-v-t, Phase diagram, Resonance curve"},
    {"Down in the menu", "Markiert: x-F-v-t", "Highlighted: x-F-v-t"},
    {"the resonance run", "Durchlauf Resonanzkurve", "Sweep Resonance curve"},
    {"its first frequency", "f err = 0.01 Hz", "f err = 0.01 Hz"},
};

// The number after "f err = " in a readout line, or NaN.
double ExciterValue(const std::string& line) {
    const std::string mark = "f err = ";
    if (line.rfind(mark, 0) != 0) return std::nan("");
    return std::stod(line.substr(mark.size()));
}

class Description : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string language = GetParam();
        const ReplayResult run =
            RunReplay(Named(language), LessonScript(language), {"--lang=" + language});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        lines = Lines(ReadText(OutputPath(Named(language + "_described-lesson.txt"))));
        ASSERT_FALSE(lines.empty());
    }
    std::vector<std::string> lines;
};

TEST_P(Description, EveryMomentSaysItsLineInOrder) {
    const bool german = GetParam() == "de";
    size_t at = 0;
    for (const Moment& moment : kMoments) {
        const std::string expected = german ? moment.german : moment.english;
        size_t found = at;
        while (found < lines.size() && lines[found] != expected) ++found;
        ASSERT_LT(found, lines.size()) << moment.what << ": \"" << expected
                                       << "\" not said after line " << at;
        at = found + 1;
    }
}

TEST_P(Description, TheInformationTextReadsAsProse) {
    const std::string start = GetParam() == "de" ? "Das Programm veranschaulicht die Vorgänge bei"
                                                 : "The program illustrates the processes in";
    bool found = false;
    for (const std::string& line : lines) {
        if (line.rfind(start, 0) != 0) continue;
        found = true;
        // Joined from its lines: no blank runs, no word broken at a line end.
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_EQ(line.find("- g"), std::string::npos) << line;
    }
    EXPECT_TRUE(found);
}

// While the left button holds f err rising, a readout line at most every two
// seconds (19 plot steps of 0.001 Hz with their pauses of 2 ticks), and the
// value reached as soon as the button is let go.
TEST_P(Description, HeldFrequencyIsSaidEveryTwoSecondsAndOnRelease) {
    const std::string language = GetParam();
    size_t first = 0;
    while (first < lines.size() && lines[first] != "f err = 0.12 Hz, f = 0.159 Hz") ++first;
    ASSERT_LT(first, lines.size());
    std::vector<double> held;
    for (size_t i = first + 1; i < lines.size() && !std::isnan(ExciterValue(lines[i])); ++i)
        held.push_back(ExciterValue(lines[i]));
    ASSERT_GE(held.size(), 3u) << "too few lines while the button was held";
    for (size_t i = 1; i + 1 < held.size(); ++i)
        EXPECT_GE(held[i] - held[i - 1], 0.019 - 1e-9) << "lines " << i - 1 << " and " << i;
    EXPECT_GE(held[0] - 0.12, 0.019 - 1e-9) << "the first change came too soon after the last line";

    // The last line is the frequency the sweep ended with.
    GermanCsv csv;
    const CsvDialect dialect = language == "de" ? kGermanCsvDialect : kEnglishCsvDialect;
    ASSERT_TRUE(ReadCsv(OutputPath(Named(language + "_described-lesson.csv")), dialect, csv));
    const int header = csv.FindRow("t (s)");
    ASSERT_GE(header, 0);
    size_t last = static_cast<size_t>(header) + 1;
    while (last + 1 < csv.rows.size() && !csv.rows[last + 1].empty()) ++last;
    const std::optional<double> ended = CsvNumber(csv.rows[last].at(5), dialect);
    ASSERT_TRUE(ended.has_value());
    EXPECT_NEAR(held.back(), *ended, 1e-9);
    EXPECT_GT(held.back(), held[held.size() - 2]);
}

// Each point of the resonance curve is said with its frequency and the
// amplitude the data file records for it.
TEST_P(Description, ResonancePointsSayTheirMeasuredAmplitude) {
    const std::string language = GetParam();
    GermanCsv csv;
    const CsvDialect dialect = language == "de" ? kGermanCsvDialect : kEnglishCsvDialect;
    ASSERT_TRUE(ReadCsv(OutputPath(Named(language + "_points.csv")), dialect, csv));
    const int header = csv.FindRow("f err (Hz)");
    ASSERT_GE(header, 0);
    const std::string prefix =
        language == "de" ? "Resonanzpunkt gemessen: " : "Resonance point measured: ";
    std::vector<std::string> said;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) said.push_back(line);
    std::vector<std::string> expected;
    for (size_t i = static_cast<size_t>(header) + 1; i < csv.rows.size() && !csv.rows[i].empty(); ++i) {
        const double f = *CsvNumber(csv.rows[i].at(0), dialect);
        const double a = *CsvNumber(csv.rows[i].at(1), dialect);
        char text[128];
        std::snprintf(text, sizeof text, "%sf err = %g Hz, %s %.3f", prefix.c_str(), f,
                      language == "de" ? "Amplitude" : "amplitude", a);
        expected.push_back(text);
    }
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(said, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, Description, ::testing::Values("de", "en"));

}  // namespace
