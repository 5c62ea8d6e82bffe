// The CSV text of the measured data, read as a German spreadsheet reads it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>

#include "app/MeasuredDataCsv.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "support/GermanCsv.h"
#include "support/ReplayRun.h"
#include "texts/Language.h"

namespace {

// Checks the text form of measured data from the single number up to the whole file. The first
// tests feed single doubles to the number formatter and the frequency rounding. The fixture's
// tests fill a model's measured records by hand, turn them into CSV, and either search the raw
// text or write it to a file and read that back as cells. Number format and wording are separate
// inputs: the format may be passed in, while the words come from a program-wide language. A test
// that switches the language therefore has to put German back before it ends.
TEST(SpreadsheetNumber, GermanFormsOfNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } kCases[] = {
        {0, "0"},
        {10, "10"},
        {0.1, "0,1"},
        {-2.5, "-2,5"},
        {0.1 + 0.2, "0,30000000000000004"},  // every digit the double needs
        {1e-7, "1E-07"},
        {-1.5e21, "-1,5E+21"},
        {inf, ""},
        {-inf, ""},
        {std::nan(""), ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(SpreadsheetNumber(c.value), c.text) << c.value;
}

// Random bit patterns, not random values, so that tiny, huge and negative doubles all turn up. The
// fixed seed gives the same sequence on every run, so a failure can be repeated.
TEST(SpreadsheetNumber, EveryFiniteDoubleReadsBackExactly) {
    std::mt19937_64 random(14);
    int checked = 0;
    while (checked < 20000) {
        const double value = std::bit_cast<double>(random());
        // Patterns that form an infinity or NaN are skipped without counting, because those are
        // written as an empty text and have nothing to read back.
        if (!std::isfinite(value)) continue;
        const auto back = GermanNumber(SpreadsheetNumber(value));
        ASSERT_TRUE(back.has_value()) << SpreadsheetNumber(value);
        // Compared as bits because == would take -0.0 and 0.0 for equal and let a lost sign pass.
        ASSERT_EQ(std::bit_cast<uint64_t>(*back), std::bit_cast<uint64_t>(value))
            << SpreadsheetNumber(value);
        ++checked;
    }
}

TEST(SpreadsheetNumber, InternationalFormsOfNumbers) {
    const struct {
        double value;
        const char* text;
    } kCases[] = {
        {0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1E-07"},
        {-801065033643.659, "-801065033643.659"},
        {std::nan(""), ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(SpreadsheetNumber(c.value, CsvFormat::International), c.text) << c.value;
}

// Repeated additions of 0.001 pile up rounding errors that would otherwise show as long digit
// tails. An error of 1e-15 has to vanish, while 0.1234, which is 0.0004 away from the nearest
// thousandth, has to stay. Infinity passes through unchanged.
TEST(FrequencyOnGrid, StepsOfAThousandthLandOnTheGridTypedValuesStay) {
    double stepped = 0.12;
    for (int i = 0; i < 40; ++i) stepped += 0.001;  // 0.16000000000000011 or so
    // If the sum happened to equal 0.16 exactly, the first case below would prove nothing.
    ASSERT_NE(stepped, 0.16);
    const struct {
        double hertz;
        double written;
    } kCases[] = {
        {stepped, 0.16},
        {0.01 + 0.002 + 0.002 + 0.002, 0.016},
        {0.12, 0.12},
        {0.1234, 0.1234},          // typed off the grid: kept as it is
        {-0.003 + 1e-15, -0.003},
        {1e6 + 0.001, 1e6 + 0.001},
        {INFINITY, INFINITY},
    };
    // Exact equality on purpose: the result must be the very double that the literal gives, or its
    // shortest text would not be 0,16.
    for (const auto& c : kCases) EXPECT_EQ(FrequencyOnGrid(c.hertz), c.written) << c.hertz;
    EXPECT_EQ(SpreadsheetNumber(FrequencyOnGrid(stepped)), "0,16");
}

class MeasuredDataCsvTest : public ::testing::Test {
protected:
    ModelRecords model;
    void SetUp() override {
        ResetOscillatorRecords(model);
        model.measured = MeasuredData{};
    }
    void TearDown() override { model.measured = MeasuredData{}; }

    // Writes the model's CSV to a file and reads it back as cells. With no chosen format the
    // language decides, so a caller under English screens has to pass the German format for this
    // reader. A second call in the same test replaces the file.
    GermanCsv Sheet(std::optional<CsvFormat> chosen = std::nullopt) const {
        // Each test its own file: ctest runs them side by side.
        const std::string path = OutputPath(
            std::string("csv_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
            ".csv");
        // Binary mode keeps the CR LF line ends as they were made. The temporary stream closes at
        // the end of this statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << MeasuredDataCsv(model, chosen);
        GermanCsv csv;
        EXPECT_TRUE(ReadGermanCsv(path, csv));
        return csv;
    }
    // Finds a table by its title row and steps down from there: offset 0 is the title row with its
    // count, 2 the first data row, and after n data rows the note on left-out rows stands at 2 +
    // n. A missing title fails the test and gives an empty row, on which a caller's at(1) throws.
    static std::vector<std::string> RowAfter(const GermanCsv& csv, const std::string& title,
                                             int offset) {
        const int at = csv.FindRow(title);
        EXPECT_GE(at, 0) << title;
        return at < 0 ? std::vector<std::string>{} : csv.rows.at(static_cast<size_t>(at + offset));
    }
};

TEST_F(MeasuredDataCsvTest, CouplingIsNamed) {
    const struct {
        CouplingKind coupling;
        const char* name;
    } kCases[] = {
        {CouplingKind::Force, "Kraftkopplung"},
        {CouplingKind::Suspension, "Aufhängungskopplung"},
        {CouplingKind::Acceleration, "Beschleunigungskopplung"},
        {CouplingKind::Current, "Stromkopplung"},
    };
    for (const auto& c : kCases) {
        model.params.coupling = c.coupling;
        const GermanCsv csv = Sheet();
        const int row = csv.FindRow("Kopplungsart");
        // FindRow gives a negative number for a missing label, which must not reach the cast to
        // size_t below.
        ASSERT_GE(row, 0);
        EXPECT_EQ(csv.rows[static_cast<size_t>(row)].at(1), c.name);
    }
}

// Infinite and NaN values become empty cells, but the cells themselves stay, so the later columns
// do not shift to the left.
TEST_F(MeasuredDataCsvTest, RunawayValuesAndLeftOutRowsStayReadable) {
    model.measured.sweepRows.push_back(
        {0.1, INFINITY, std::nan(""), 1.5, -2, 0.12, GraphKind::PhaseDiagram});
    // Set by hand with only one row stored, so the note has to come from this counter and not from
    // the length of the list.
    model.measured.sweepRowsLeftOut = 7;
    model.measured.resonancePoints.push_back(
        {0.16, 99.5, INFINITY, MeasuredAt::DuringSweep, 25.5, 1.275});
    model.measured.resonancePointsLeftOut = 2;
    const GermanCsv csv = Sheet();
    EXPECT_TRUE(csv.byteOrderMark);
    EXPECT_TRUE(csv.allLinesEndInCrLf);
    const std::string sweep = "Durchlauf, ein Zeichenschritt je Zeile";
    // Counts the stored rows alone; the 7 left out are not added in.
    EXPECT_EQ(RowAfter(csv, sweep, 0).at(1), "1 Zeile");
    EXPECT_EQ(RowAfter(csv, sweep, 2),
              (std::vector<std::string>{"0,1", "", "", "1,5", "-2", "0,12", "Phasendiagramm"}));
    EXPECT_EQ(RowAfter(csv, sweep, 3),
              (std::vector<std::string>{"Nicht aufgezeichnet", "7 weitere Zeilen"}));
    const std::string curve = "Resonanzkurve, gemessene Punkte";
    EXPECT_EQ(
        RowAfter(csv, curve, 2),
        (std::vector<std::string>{"0,16", "99,5", "", "während des Durchlaufs", "25,5", "1,275"}));
    EXPECT_EQ(RowAfter(csv, curve, 3),
              (std::vector<std::string>{"Nicht aufgezeichnet", "2 weitere Punkte"}));
}

// The number format follows the language unless it is chosen; the words
// always follow the language.
TEST_F(MeasuredDataCsvTest, TheFormatFollowsTheChoiceOrTheLanguage) {
    // A frequency with a rounding tail, as repeated steps leave it. The lines below expect 0.014,
    // so the file has to hold the value put on the grid and not all digits of the double.
    model.measured.resonancePoints.push_back(
        {0.014000000000000002, 1.25, 2, MeasuredAt::SweepEnd, 135, 6.75});
    EXPECT_EQ(CurrentCsvFormat(std::nullopt), CsvFormat::German);
    SetLanguage(Language::English);
    EXPECT_EQ(CurrentCsvFormat(std::nullopt), CsvFormat::International);
    EXPECT_EQ(CurrentCsvFormat(CsvFormat::German), CsvFormat::German);
    const std::string english = MeasuredDataCsv(model, std::nullopt);
    // The line ends on both sides make this match a whole line, so an extra or missing cell fails
    // too.
    EXPECT_NE(english.find("\r\n0.014,1.25,2,at the sweep's end,135,6.75\r\n"), std::string::npos);
    // The title contains a comma, which is the separator in this format, so it has to be quoted to
    // remain one cell.
    EXPECT_NE(english.find("\r\n\"Resonance curve, measured points\",1 point\r\n"),
              std::string::npos);
    EXPECT_NE(MeasuredDataCsv(model, CsvFormat::German)
                  .find("\r\n0,014;1,25;2;at the sweep's end;135;6,75\r\n"),
              std::string::npos);
    SetLanguage(Language::German);
    const std::string german = MeasuredDataCsv(model, CsvFormat::International);
    // The UTF-8 byte order mark is expected in the international format as well.
    EXPECT_EQ(german.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(german.find("\r\n0.014,1.25,2,am Ende des Durchlaufs,135,6.75\r\n"),
              std::string::npos);
    EXPECT_NE(german.find("\r\n\"Resonanzkurve, gemessene Punkte\",1 Punkt\r\n"),
              std::string::npos);
}

// A count of one is singular, every other count plural, in both languages.
TEST_F(MeasuredDataCsvTest, CountsAgreeWithTheirNumber) {
    const struct {
        Language language;
        size_t n;
        const char* rows;
        const char* points;
        const char* moreRows;
        const char* morePoints;
    } kCases[] = {
        {Language::German, 0, "0 Zeilen", "0 Punkte", "", ""},
        {Language::German, 1, "1 Zeile", "1 Punkt", "1 weitere Zeile", "1 weiterer Punkt"},
        {Language::German, 2, "2 Zeilen", "2 Punkte", "2 weitere Zeilen", "2 weitere Punkte"},
        {Language::English, 1, "1 row", "1 point", "1 more row", "1 more point"},
        {Language::English, 2, "2 rows", "2 points", "2 more rows", "2 more points"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.language == Language::German ? "de " : "en ") << c.n);
        SetLanguage(c.language);
        // Emptied for each case, or the rows of the case before would be counted again.
        model.measured = MeasuredData{};
        for (size_t i = 0; i < c.n; ++i) {
            model.measured.sweepRows.push_back({});
            model.measured.resonancePoints.push_back({});
        }
        model.measured.sweepRowsLeftOut = c.n;
        model.measured.resonancePointsLeftOut = c.n;
        // The German format is forced so that the reader can split the English file too; left to
        // the language, that file would use commas.
        const GermanCsv csv = Sheet(CsvFormat::German);
        const bool german = c.language == Language::German;
        EXPECT_EQ(RowAfter(csv,
                           german ? "Durchlauf, ein Zeichenschritt je Zeile"
                                  : "Sweep, one plot step per row",
                           0)
                      .at(1),
                  c.rows);
        EXPECT_EQ(
            RowAfter(
                csv,
                german ? "Resonanzkurve, gemessene Punkte" : "Resonance curve, measured points", 0)
                .at(1),
            c.points);
        // Zero takes the plural in the titles, but its texts for left-out rows are mere fillers
        // and are not compared.
        if (c.n == 0) continue;
        const std::string notRecorded = german ? "Nicht aufgezeichnet" : "Not recorded";
        // Gathered over the whole file, in file order: the sweep's note comes first, then the
        // curve's. Comparing the complete list also catches a third note.
        std::vector<std::string> leftOut;
        for (const auto& row : csv.rows)
            if (!row.empty() && row[0] == notRecorded) leftOut.push_back(row.at(1));
        EXPECT_EQ(leftOut, (std::vector<std::string>{c.moreRows, c.morePoints}));
    }
    // The language is not part of the model and the fixture does not reset it; other tests here
    // look up German labels.
    SetLanguage(Language::German);
}

// With English screens no German word is left in the file: no label of the
// German file that differs from its English one, and the graph kinds and the
// coupling as the English screens name them.
TEST_F(MeasuredDataCsvTest, EnglishFileIsEnglishThroughout) {
    // The records are chosen to bring out many labels at once: two graph kinds, both moments of
    // measurement and a note under each table.
    model.measured.sweepRows.push_back({0.1, 1, 2, 3, 4, 0.12, GraphKind::PhaseDiagram});
    model.measured.sweepRows.push_back({0.2, 1, 2, 3, 4, 0.12, GraphKind::ResonanceCurve});
    model.measured.resonancePoints.push_back(
        {0.16, 99.5, 98, MeasuredAt::DuringSweep, 25.5, 1.275});
    model.measured.resonancePoints.push_back({0.162, 99.5, 98, MeasuredAt::SweepEnd, 135, 6.75});
    model.measured.sweepRowsLeftOut = 3;
    model.measured.resonancePointsLeftOut = 3;
    model.params.coupling = CouplingKind::Acceleration;
    const std::string german = MeasuredDataCsv(model, std::nullopt);
    SetLanguage(Language::English);
    const std::string english = MeasuredDataCsv(model, std::nullopt);
    SetLanguage(Language::German);

    std::vector<std::string> germanWords = {
        "Messdaten",      "Wert",          "Einheit",
        "Grafik",         "Zeile",         "Punkt",
        "Phasendiagramm", "Resonanzkurve", "Beschleunigungskopplung",
        "Durchlauf",      "gemessen",      "theoretisch",
        "Abklingzeit",    "aufgezeichnet"};
    for (const std::string& word : germanWords) {
        // A word must first occur in the German file, otherwise its absence from the English one
        // says nothing. The search is for parts of words, so "gemessen" is also found in
        // "gemessene".
        EXPECT_NE(german.find(word), std::string::npos) << word << " is no longer a test";
        EXPECT_EQ(english.find(word), std::string::npos) << word;
    }
    for (const char* label :
         {"Resonanz: measured data", "Parameter,Value,Unit", "Natural frequency f0,",
          "Spring constant D,", "Damping k,", "Coupling,Acceleration coupling,", "Time step dt,",
          "\"Sweep, one plot step per row\",2 rows",
          "t (s),x (m),v (m/s),F (N),P (W),f err (Hz),Graph\r\n", ",Phase diagram\r\n",
          ",Resonance curve\r\n", "Not recorded,3 more rows", "Not recorded,3 more points",
          ",during the sweep,", ",at the sweep's end,", "decay times 2m/k"})
        EXPECT_NE(english.find(label), std::string::npos) << label;
}

}  // namespace
