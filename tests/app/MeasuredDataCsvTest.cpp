// The CSV text of the measured data, read as a German spreadsheet reads it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>

#include "app/MeasuredDataCsv.h"
#include "graphs/LessonModel.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "support/GermanCsv.h"
#include "support/ReplayRun.h"
#include "texts/Language.h"

namespace {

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

TEST(SpreadsheetNumber, EveryFiniteDoubleReadsBackExactly) {
    std::mt19937_64 random(14);
    int checked = 0;
    while (checked < 20000) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        const auto back = GermanNumber(SpreadsheetNumber(value));
        ASSERT_TRUE(back.has_value()) << SpreadsheetNumber(value);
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

TEST(FrequencyOnGrid, StepsOfAThousandthLandOnTheGridTypedValuesStay) {
    double stepped = 0.12;
    for (int i = 0; i < 40; ++i) stepped += 0.001;  // 0.16000000000000011 or so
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
    for (const auto& c : kCases) EXPECT_EQ(FrequencyOnGrid(c.hertz), c.written) << c.hertz;
    EXPECT_EQ(SpreadsheetNumber(FrequencyOnGrid(stepped)), "0,16");
}

class MeasuredDataCsvTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOscillatorRecords(gModel);
        gModel.measured = MeasuredData{};
    }
    void TearDown() override { gModel.measured = MeasuredData{}; }

    static GermanCsv Sheet() {
        // Each test its own file: ctest runs them side by side.
        const std::string path = OutputPath(
            std::string("csv_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
            ".csv");
        std::ofstream(path, std::ios::binary) << MeasuredDataCsv();
        GermanCsv csv;
        EXPECT_TRUE(ReadGermanCsv(path, csv));
        return csv;
    }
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
        gModel.params.coupling = c.coupling;
        const GermanCsv csv = Sheet();
        const int row = csv.FindRow("Kopplungsart");
        ASSERT_GE(row, 0);
        EXPECT_EQ(csv.rows[static_cast<size_t>(row)].at(1), c.name);
    }
}

TEST_F(MeasuredDataCsvTest, RunawayValuesAndLeftOutRowsStayReadable) {
    gModel.measured.sweepRows.push_back(
        {0.1, INFINITY, std::nan(""), 1.5, -2, 0.12, GraphKind::PhaseDiagram});
    gModel.measured.sweepRowsLeftOut = 7;
    gModel.measured.resonancePoints.push_back({0.16, 99.5, INFINITY});
    gModel.measured.resonancePointsLeftOut = 2;
    const GermanCsv csv = Sheet();
    EXPECT_TRUE(csv.byteOrderMark);
    EXPECT_TRUE(csv.allLinesEndInCrLf);
    const std::string sweep = "Durchlauf, ein Zeichenschritt je Zeile";
    EXPECT_EQ(RowAfter(csv, sweep, 0).at(1), "1 Zeilen");
    EXPECT_EQ(RowAfter(csv, sweep, 2),
              (std::vector<std::string>{"0,1", "", "", "1,5", "-2", "0,12", "Phasendiagramm"}));
    EXPECT_EQ(RowAfter(csv, sweep, 3),
              (std::vector<std::string>{"Nicht aufgezeichnet", "7 weitere Zeilen"}));
    const std::string curve = "Resonanzkurve, gemessene Punkte";
    EXPECT_EQ(RowAfter(csv, curve, 2), (std::vector<std::string>{"0,16", "99,5", ""}));
    EXPECT_EQ(RowAfter(csv, curve, 3),
              (std::vector<std::string>{"Nicht aufgezeichnet", "2 weitere Punkte"}));
}

TEST_F(MeasuredDataCsvTest, TheFormatFollowsTheChoiceOrTheLanguage) {
    gModel.measured.resonancePoints.push_back({0.014000000000000002, 1.25, 2});
    EXPECT_EQ(CurrentCsvFormat(), CsvFormat::German);
    SetLanguage(Language::English);
    EXPECT_EQ(CurrentCsvFormat(), CsvFormat::International);
    const std::string english = MeasuredDataCsv();
    EXPECT_NE(english.find("\r\n0.014,1.25,2\r\n"), std::string::npos);
    EXPECT_NE(english.find("\r\n\"Resonanzkurve, gemessene Punkte\",1 Punkte\r\n"),
              std::string::npos);
    SetCsvFormat(CsvFormat::German);
    EXPECT_NE(MeasuredDataCsv().find("\r\n0,014;1,25;2\r\n"), std::string::npos);
    SetLanguage(Language::German);
    SetCsvFormat(CsvFormat::International);
    EXPECT_EQ(MeasuredDataCsv().substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(MeasuredDataCsv(), english);
    SetCsvFormat(std::nullopt);
}

}  // namespace
