// The data file in the international format, read as a spreadsheet in an
// English locale reads it: every number a number, the same numbers as the
// German file, and the frequencies on the 0.001 Hz grid found by looking
// them up. Where Gnumeric's ssconvert is installed, its importer is asked
// too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>

#include "support/EnglishCsv.h"
#include "support/GermanCsv.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"

namespace {

// The first sweep with the defaults, then four points of the resonance
// curve: 0.01 Hz and three steps of 0.002 Hz, which as doubles add up to
// 0.016000000000000004 and the like.
std::string ResonanceScript(const std::string& file) {
    std::string s = StartWithDefaults(kVgaColourStart) + ContinueAndOpenMenu(3) + "key r\n";
    for (int i = 0; i < 4; ++i) s += "idle\nkey Space\n";
    return s + "idle\ndata " + file + "\n";
}

// The rows of the tables of numbers: below the header of each table, up to
// the blank line.
std::vector<size_t> NumberRows(const GermanCsv& csv) {
    std::vector<size_t> rows;
    for (const char* title : {"t (s)", "f err (Hz)"}) {
        const int header = csv.FindRow(title);
        EXPECT_GE(header, 0) << title;
        for (size_t i = static_cast<size_t>(header) + 1; i < csv.rows.size() && !csv.rows[i].empty(); ++i)
            rows.push_back(i);
    }
    return rows;
}

std::string Named(const std::string& name) { return ProcessOwnName("csv", name); }

class InternationalCsv : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const ReplayResult intl =
            RunReplay(Named("international"), ResonanceScript(Named("international.csv")),
                      {"--csv=international"});
        ASSERT_EQ(intl.exitCode, 0) << intl.stderrText;
        const ReplayResult german = RunReplay(Named("german"), ResonanceScript(Named("german.csv")));
        ASSERT_EQ(german.exitCode, 0) << german.stderrText;
        // English screens choose the international format by themselves.
        const ReplayResult english =
            RunReplay(Named("english"), ResonanceScript(Named("english.csv")), {"--lang=en"});
        ASSERT_EQ(english.exitCode, 0) << english.stderrText;
    }
};

TEST_F(InternationalCsv, EveryNumberIsANumberAndTheSameAsInTheGermanFile) {
    GermanCsv intl, german;
    ASSERT_TRUE(ReadEnglishCsv(OutputPath(Named("international.csv")), intl));
    ASSERT_TRUE(ReadGermanCsv(OutputPath(Named("german.csv")), german));
    EXPECT_TRUE(intl.byteOrderMark);
    EXPECT_TRUE(intl.allLinesEndInCrLf);
    ASSERT_EQ(intl.rows.size(), german.rows.size());
    // The title with a comma in it stays one field.
    EXPECT_GE(intl.FindRow("Durchlauf, ein Zeichenschritt je Zeile"), 0);

    const std::vector<size_t> rows = NumberRows(intl);
    EXPECT_GT(rows.size(), 600u);  // the rows of the sweep on the screen and the four points
    for (size_t i : rows) {
        ASSERT_EQ(intl.rows[i].size(), german.rows[i].size()) << "row " << i;
        for (size_t f = 0; f < intl.rows[i].size(); ++f) {
            const std::string& field = intl.rows[i][f];
            // The words (graph kinds, how a point was measured) are the same.
            if (!GermanNumber(german.rows[i][f])) {
                EXPECT_EQ(field, german.rows[i][f]) << "row " << i << " field " << f;
                continue;
            }
            const std::optional<double> value = EnglishNumber(field);
            ASSERT_TRUE(value.has_value()) << "row " << i << " field " << f << ": " << field;
            EXPECT_EQ(value, GermanNumber(german.rows[i][f])) << "row " << i << " field " << f;
        }
    }
    // The parameters too.
    const int parameters = intl.FindRow("Parameter");
    ASSERT_GE(parameters, 0);
    for (const char* name : {"Eigenfrequenz f0", "Federhärte D", "Dämpfung k", "Zeitschritt dt"}) {
        const int row = intl.FindRow(name);
        ASSERT_GE(row, 0) << name;
        EXPECT_EQ(EnglishNumber(intl.rows[static_cast<size_t>(row)][1]),
                  GermanNumber(german.rows[static_cast<size_t>(row)][1]))
            << name;
    }
    EXPECT_EQ(intl.rows[static_cast<size_t>(intl.FindRow("Dämpfung k"))][1], "0.1");
    EXPECT_EQ(intl.rows[static_cast<size_t>(intl.FindRow("Eigenfrequenz f0"))][1],
              "0.1592356687898089");  // every digit the double needs

    // With English screens the same numbers in the same places, under
    // English words.
    GermanCsv english;
    ASSERT_TRUE(ReadEnglishCsv(OutputPath(Named("english.csv")), english));
    ASSERT_EQ(english.rows.size(), intl.rows.size());
    EXPECT_GE(english.FindRow("Sweep, one plot step per row"), 0);
    EXPECT_EQ(english.FindRow("Durchlauf, ein Zeichenschritt je Zeile"), -1);
    for (size_t i = 0; i < intl.rows.size(); ++i) {
        ASSERT_EQ(english.rows[i].size(), intl.rows[i].size()) << "row " << i;
        for (size_t f = 0; f < intl.rows[i].size(); ++f) {
            const std::optional<double> value = EnglishNumber(intl.rows[i][f]);
            if (value) {
                EXPECT_EQ(EnglishNumber(english.rows[i][f]), value) << "row " << i;
            }
        }
    }
}

TEST_F(InternationalCsv, FrequenciesStandOnTheGridAndAreFoundByLookingThemUp) {
    GermanCsv intl, german;
    ASSERT_TRUE(ReadEnglishCsv(OutputPath(Named("international.csv")), intl));
    ASSERT_TRUE(ReadGermanCsv(OutputPath(Named("german.csv")), german));
    const int header = intl.FindRow("f err (Hz)");
    ASSERT_GE(header, 0);
    const char* kPoints[][2] = {{"0.01", "0,01"}, {"0.012", "0,012"}, {"0.014", "0,014"},
                                {"0.016", "0,016"}};
    for (int i = 0; i < 4; ++i) {
        const size_t row = static_cast<size_t>(header) + 1 + static_cast<size_t>(i);
        EXPECT_EQ(intl.rows[row][0], kPoints[i][0]);
        EXPECT_EQ(german.rows[row][0], kPoints[i][1]);
        // A lookup of the typed value finds its row: the cell holds exactly
        // the double the spreadsheet makes of "0.014".
        int found = -1;
        for (size_t r = static_cast<size_t>(header) + 1; r < intl.rows.size() && !intl.rows[r].empty(); ++r)
            if (EnglishNumber(intl.rows[r][0]) == std::strtod(kPoints[i][0], nullptr))
                found = static_cast<int>(r);
        EXPECT_EQ(found, static_cast<int>(row)) << kPoints[i][0];
    }
    // The sweep's exciter frequency as well: the curve has moved on to
    // 0.018 Hz after its fourth point.
    const int sweep = intl.FindRow("t (s)");
    EXPECT_EQ(intl.rows[static_cast<size_t>(sweep) + 1][5], "0.018");
    EXPECT_EQ(german.rows[static_cast<size_t>(sweep) + 1][5], "0,018");
}

// Gnumeric's importer, where it is installed: every field of the tables of
// numbers becomes one cell holding a number (value type 40), none is split.
TEST_F(InternationalCsv, GnumericReadsEveryNumberAsANumber) {
    if (std::system("command -v ssconvert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ssconvert (Debian package gnumeric) is not installed";
    const std::string in = OutputPath(Named("international.csv"));
    const std::string out = OutputPath(Named("international.gnumeric"));
    const std::string xml = OutputPath(Named("international.xml"));
    std::remove(out.c_str());
    const std::string command = "LC_ALL=C.UTF-8 ssconvert '" + in + "' '" + out +
                                "' >/dev/null 2>&1 && zcat '" + out + "' >'" + xml + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string sheet = ReadText(xml);
    std::map<std::pair<size_t, size_t>, std::pair<int, std::string>> cells;
    static const std::regex cell(
        "<gnm:Cell Row=\"([0-9]+)\" Col=\"([0-9]+)\" ValueType=\"([0-9]+)\"[^>]*>([^<]*)</gnm:Cell>");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it)
        cells[{std::stoul((*it)[1]), std::stoul((*it)[2])}] = {std::stoi((*it)[3]), (*it)[4]};
    ASSERT_FALSE(cells.empty());

    GermanCsv intl;
    ASSERT_TRUE(ReadEnglishCsv(in, intl));
    for (size_t i : NumberRows(intl)) {
        const auto& row = intl.rows[i];
        for (size_t f = 0; f < row.size(); ++f) {
            if (!EnglishNumber(row[f])) continue;
            const auto found = cells.find({i, f});
            ASSERT_NE(found, cells.end()) << "row " << i << " field " << f;
            EXPECT_EQ(found->second.first, 40) << "row " << i << " field " << f << ": " << row[f];
            EXPECT_EQ(std::strtod(found->second.second.c_str(), nullptr), *EnglishNumber(row[f]))
                << "row " << i << " field " << f;
        }
        EXPECT_EQ(cells.count({i, row.size()}), 0u) << "row " << i << " split into more cells";
    }
}

}  // namespace
