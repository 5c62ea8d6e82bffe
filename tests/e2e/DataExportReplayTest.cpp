// The measured data as the replay tool's `data` command writes it: read as a
// German spreadsheet reads it, and checked against an independent
// calculation of the motion and against the resonance panel on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/GermanCsv.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/VgaScreen.h"

namespace {

const std::vector<std::string> kSweepHeader{"t (s)",  "x (m)",      "v (m/s)", "F (N)",
                                            "P (W)",  "f err (Hz)", "Grafik"};
const std::vector<std::string> kResonanceHeader{
    "f err (Hz)", "Amplitude gemessen (m)", "Amplitude theoretisch (m)", "Gemessen",
    "Lauf bei f err (s)", "Lauf bei f err (Abklingzeiten 2m/k)"};

struct Export {
    GermanCsv csv;
    std::map<std::string, std::vector<std::string>> parameters;  // name -> value, unit
    std::vector<std::vector<double>> sweep;       // t, x, v, F, P, f err
    std::vector<std::string> sweepKinds;
    // f err, measured, theoretical, run time (s), run time in decay times
    std::vector<std::vector<double>> resonance;
    std::vector<std::string> resonanceWhen;       // how each point was measured
};

double Number(const std::string& field) {
    const auto value = GermanNumber(field);
    EXPECT_TRUE(value.has_value()) << "'" << field << "' is no number to a German spreadsheet";
    return value.value_or(NAN);
}

// Reads the file and its three tables; every field that should be a number
// must be one, in the German form.
void ReadExport(const std::string& file, Export& e) {
    ASSERT_TRUE(ReadGermanCsv(OutputPath(file), e.csv)) << file;
    const GermanCsv& csv = e.csv;
    EXPECT_TRUE(csv.byteOrderMark);
    EXPECT_TRUE(csv.allLinesEndInCrLf);

    const int parameters = csv.FindRow("Parameter");
    ASSERT_GE(parameters, 0);
    EXPECT_EQ(csv.rows[static_cast<size_t>(parameters)],
              (std::vector<std::string>{"Parameter", "Wert", "Einheit"}));
    for (size_t i = static_cast<size_t>(parameters) + 1; i < csv.rows.size(); ++i) {
        const auto& row = csv.rows[i];
        if (row.empty()) break;
        ASSERT_EQ(row.size(), 3u) << "parameter row " << i;
        e.parameters[row[0]] = {row[1], row[2]};
    }

    const int sweepTitle = csv.FindRow("Durchlauf, ein Zeichenschritt je Zeile");
    ASSERT_GE(sweepTitle, 0);
    ASSERT_EQ(csv.rows[static_cast<size_t>(sweepTitle) + 1], kSweepHeader);
    for (size_t i = static_cast<size_t>(sweepTitle) + 2; i < csv.rows.size(); ++i) {
        const auto& row = csv.rows[i];
        if (row.empty()) break;
        ASSERT_EQ(row.size(), kSweepHeader.size()) << "sweep row " << i;
        std::vector<double> values;
        for (size_t f = 0; f + 1 < row.size(); ++f) values.push_back(Number(row[f]));
        e.sweep.push_back(values);
        e.sweepKinds.push_back(row.back());
    }
    EXPECT_EQ(csv.rows[static_cast<size_t>(sweepTitle)].at(1),
              std::to_string(e.sweep.size()) + (e.sweep.size() == 1 ? " Zeile" : " Zeilen"));

    const int resonanceTitle = csv.FindRow("Resonanzkurve, gemessene Punkte");
    ASSERT_GE(resonanceTitle, 0);
    ASSERT_EQ(csv.rows[static_cast<size_t>(resonanceTitle) + 1], kResonanceHeader);
    for (size_t i = static_cast<size_t>(resonanceTitle) + 2; i < csv.rows.size(); ++i) {
        const auto& row = csv.rows[i];
        if (row.empty()) break;
        ASSERT_EQ(row.size(), kResonanceHeader.size()) << "resonance row " << i;
        e.resonance.push_back(
            {Number(row[0]), Number(row[1]), Number(row[2]), Number(row[4]), Number(row[5])});
        e.resonanceWhen.push_back(row[3]);
    }
}

double Parameter(const Export& e, const std::string& name) {
    const auto it = e.parameters.find(name);
    EXPECT_NE(it, e.parameters.end()) << name;
    return it == e.parameters.end() ? NAN : Number(it->second[0]);
}

TEST(DataExportReplay, FirstSweepFollowsTheDifferenceScheme) {
    const ReplayResult r =
        RunReplay("data_first_sweep", StartWithDefaults(kVgaColourStart) +
                                          "idle\ndata data_first_sweep.csv\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Export e;
    ReadExport("data_first_sweep.csv", e);

    // The start values, each with its unit; the eigenfrequency is written
    // with every digit of the double (1/6.28 reads back exactly).
    const struct {
        const char* name;
        const char* value;
        const char* unit;
    } kParameters[] = {
        {"Federhärte D", "1", "N/m"},          {"Masse m", "1", "kg"},
        {"Dämpfung k", "0,1", "kg/s"},         {"Kopplungsart", "Aufhängungskopplung", ""},
        {"Erreger-Amplitude A", "10", "cm"},   {"Kraft-Amplitude F0", "0", "N"},
        {"Beschl.-Amplitude a0", "0", "cm/s²"}, {"Strom-Amplitude I0", "0", "A"},
        {"Zeitschritt dt", "0,1", "s"},
    };
    for (const auto& p : kParameters) {
        ASSERT_EQ(e.parameters.count(p.name), 1u) << p.name;
        EXPECT_EQ(e.parameters[p.name], (std::vector<std::string>{p.value, p.unit})) << p.name;
    }
    EXPECT_EQ(Parameter(e, "Eigenfrequenz f0"), std::sqrt(1.0 / 1.0) / 6.28);
    EXPECT_EQ(e.parameters["Eigenfrequenz f0"][1], "Hz");

    // The motion from its equation, written out here on its own:
    //   x(n) = x(n-1) + d(n-1)
    //   d(n) = d(n-1) + dt^2 * (-(D/m) x(n) - (k/m) v(n-1) + F(t(n))/m)
    //   v(j) = (d(j-1) + d(j)) / (2 dt), v(0) = v0, F(t) = -D*A*sin(6.28*f*t)
    // starting from x(0) = x0, d(0) = v0*dt + a(0)*dt^2/2, t(n) = n*dt.
    const double D = 1, m = 1, k = 0.1, A = 10, f = 0.12, dt = 0.1, x0 = 0, v0 = 0;
    auto force = [&](double t) { return -D * A * std::sin(6.28 * f * t); };
    double x = x0;
    double d = v0 * dt + 0.5 * dt * dt * (-(D / m) * x0 - (k / m) * v0);
    double vBehind = v0;
    // A 640-pixel-wide sweep runs from column 8 to 632 in steps of one.
    ASSERT_EQ(e.sweep.size(), 624u);
    for (size_t n = 1; n <= e.sweep.size(); ++n) {
        const std::vector<double>& row = e.sweep[n - 1];
        const double t = static_cast<double>(n) * dt;
        x = x + d;
        const double dNext = d + dt * dt * (-(D / m) * x - (k / m) * vBehind + force(t) / m);
        vBehind = (d + dNext) / (2 * dt);
        d = dNext;
        // Rounding in another order of the same operations stays far below
        // these bounds; a step of phase or of damping shifted by one step
        // moves x by more than 0.001 within the sweep.
        ASSERT_NEAR(row[0], t, 1e-9) << "t of row " << n;
        ASSERT_NEAR(row[1], x, 1e-9 * (1 + std::fabs(x))) << "x of row " << n;
        EXPECT_NEAR(row[2], d / dt, 1e-8 * (1 + std::fabs(d / dt))) << "v of row " << n;
        EXPECT_NEAR(row[3], force(row[0]), 1e-9) << "F of row " << n;
        // Both read back exactly: the product of the two is the power to
        // the last bit.
        EXPECT_EQ(row[4], row[3] * row[2]) << "P of row " << n;
        EXPECT_EQ(row[5], f);
        EXPECT_EQ(e.sweepKinds[n - 1], "x-F-v-t");
    }
    EXPECT_TRUE(e.resonance.empty()) << "no resonance point was measured";
}

// sy(n) on the 480-row screen.
int Sy(int n) { return n * 480 / 200; }

TEST(DataExportReplay, ResonancePointsAsPlottedBesideTheirTheory) {
    // Force coupling with F0 = 10, the resonance curve, and from its first
    // sweep on the exciter at 0.154 Hz: five points from 0.154 to 0.162 Hz
    // around the eigenfrequency 0.159 Hz.
    std::string script = StartWithDefaults(kVgaColourStart);
    script += "idle\n" + ContinueAndOpenMenu(2) + "key k\nidle\nkey k\nidle\nkey Enter\nidle\n";
    script += ContinueAndOpenMenu(3) + "key r\npolls 2\nkey F1\nidle\nkey Right\nidle\n";
    script += "key e\nidle\ntype 0.154\nidle\nkey Enter\nidle\n";
    for (int point = 2; point <= 5; ++point) script += "key Space\nidle\n";
    script += "snapshot data_resonance.png\ndata data_resonance.csv\n";
    const ReplayResult r = RunReplay("data_resonance", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Export e;
    ReadExport("data_resonance.csv", e);
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("data_resonance.png"), png));
    EXPECT_EQ(e.parameters["Kopplungsart"][0], "Kraftkopplung");
    EXPECT_EQ(Parameter(e, "Kraft-Amplitude F0"), 10);
    EXPECT_EQ(Parameter(e, "Zeitschritt dt"), 0.05);
    const double f0 = Parameter(e, "Eigenfrequenz f0");

    ASSERT_EQ(e.resonance.size(), 5u);
    std::vector<int> rows;
    for (size_t i = 0; i < e.resonance.size(); ++i) {
        const double f = e.resonance[i][0], measured = e.resonance[i][1];
        EXPECT_NEAR(f, 0.154 + 0.002 * static_cast<double>(i), 1e-12);
        // The panel: frequency at column 324 + f * 1000, the amplitude in
        // whole reference units up from row sy(170).
        const int column = static_cast<int>(324 + f * 1000);
        const int row = Sy(170) - Sy(static_cast<int>(measured));
        rows.push_back(row);
        // Scheme 1 on the VGA colour screen draws the curve in colour 1.
        EXPECT_EQ(png.At(column, row + vga::kBar), 1) << "point " << i << " at " << f << " Hz";
    }
    // The thick line reaches no further above or below a point than the
    // points it joins there (one pixel of width on either side).
    for (size_t i = 1; i < rows.size(); ++i) {
        const int column = static_cast<int>(324 + e.resonance[i][0] * 1000);
        int top = rows[i], bottom = rows[i];
        for (size_t j = i - 1; j <= std::min(i + 1, rows.size() - 1); ++j) {
            top = std::min(top, rows[j]);
            bottom = std::max(bottom, rows[j]);
        }
        for (int y = Sy(7); y < Sy(170); ++y) {
            if (y >= top - 2 && y <= bottom + 2) continue;
            EXPECT_NE(png.At(column, y + vga::kBar), 1)
                << "curve at row " << y << " in the column of point " << i;
        }
    }

    // The theory peaks at the grid point next to the eigenfrequency, inside
    // the measured range.
    size_t peak = 0;
    for (size_t i = 1; i < e.resonance.size(); ++i)
        if (e.resonance[i][2] > e.resonance[peak][2]) peak = i;
    EXPECT_GT(peak, 0u);
    EXPECT_LT(peak, e.resonance.size() - 1);
    EXPECT_LT(std::fabs(e.resonance[peak][0] - f0), 0.002);

    // Each point starts from rest; its measuring run begins after a sweep
    // (2448 steps) and 250 settling steps of 0.05 s, about 135 s later. The
    // motion from the start decays as exp(-k t / 2m) = exp(-t / 20 s): to
    // 1 % after 92 s and to 0.12 % by then. What remains between measured
    // and theoretical amplitude is the difference scheme's own: its damping
    // acts with the velocity one step behind, which stiffens the spring by
    // about k * w^2 * dt. Where the amplitude is most sensitive to the
    // stiffness (a half width off the peak) that changes it by w*dt/2, 2.6 %
    // at these frequencies (w = 6.28 * 0.162 / s, dt = 0.05 s), with another
    // 0.2 % from the second differences; within 3 % therefore.
    for (const auto& point : e.resonance) {
        EXPECT_NEAR(point[1] / point[2], 1.0, 0.03) << "at " << point[0] << " Hz";
    }
    // Each point says so: measured at a sweep's end, and from the second on
    // after 2448 + 250 steps of 0.05 s at its frequency, 6.745 decay times
    // 2m/k = 20 s. The first one's motion started when f err was typed.
    for (size_t i = 0; i < e.resonance.size(); ++i) {
        EXPECT_EQ(e.resonanceWhen[i], "am Ende des Durchlaufs") << "point " << i;
        EXPECT_NEAR(e.resonance[i][4], e.resonance[i][3] * 0.1 / 2, 1e-12) << "point " << i;
        if (i == 0) {
            EXPECT_GT(e.resonance[i][3], 250 * 0.05);
            EXPECT_LT(e.resonance[i][3], 2698 * 0.05);
        } else {
            EXPECT_NEAR(e.resonance[i][3], 2698 * 0.05, 1e-9) << "point " << i;
        }
    }
    // The scheme's own settled amplitude, for x(n) = X sin(w n dt): with
    // q = w dt, (C/m) / |D/m - 4 sin^2(q/2)/dt^2 + (k/m)(1 - e^(-2iq))/(2 dt)|.
    // Against it only the rest of the transient (0.12 %) and the sampling of
    // the largest x at steps of q (at most q^2/8 = 0.008 %) remain.
    for (const auto& point : e.resonance) {
        const double D = 1, m = 1, k = 0.1, F0 = 10, dt = 0.05;
        const double w = 6.28 * point[0], q = w * dt;
        const double real = D / m - 4 * std::pow(std::sin(q / 2), 2) / (dt * dt) +
                            (k / m) * std::pow(std::sin(q), 2) / dt;
        const double imaginary = (k / m) * std::sin(q) * std::cos(q) / dt;
        const double scheme = (F0 / m) / std::hypot(real, imaginary);
        EXPECT_NEAR(point[1] / scheme, 1.0, 0.0015) << "at " << point[0] << " Hz";
    }

    // The sweep rows are those of the last sweep, at the frequency of the
    // fifth point.
    ASSERT_FALSE(e.sweep.empty());
    EXPECT_NEAR(e.sweep.back()[5], 0.162, 1e-12);
    EXPECT_EQ(e.sweepKinds.back(), "Resonanzkurve");
}

// Points taken with m during a sweep of x-F-v-t: one just after the
// frequency was raised, when the free oscillation of the old frequency is
// still strong and the amplitude reads far off the theory, and one in the
// next sweep, which runs from rest at the next frequency. Each says when it
// was measured and how long the motion had run at its frequency: the plot
// steps of 0.1 s since the change or the restart and the 250 settling steps.
TEST(DataExportReplay, PointsDuringASweepSayHowLongTheMotionHadRun) {
    std::string script = StartWithDefaults(kVgaColourStart);
    script += "polls 100\n";
    for (int i = 0; i < 62; ++i) script += "key Up\npolls 1\n";  // 0.12 Hz to 0.182 Hz
    script += "polls 9\nkey m\nidle\nkey Space\npolls 300\nkey m\nidle\n";
    script += "data data_during.csv\n";
    const ReplayResult r = RunReplay("data_during", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Export e;
    ReadExport("data_during.csv", e);
    ASSERT_EQ(e.resonance.size(), 2u);
    EXPECT_NEAR(e.resonance[0][0], 0.182, 1e-12);
    EXPECT_NEAR(e.resonance[1][0], 0.184, 1e-12);
    const struct {
        double runAfterSettling;  // s
    } kRuns[] = {{25 + 1.0}, {25 + 30.0}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.resonanceWhen[i], "während des Durchlaufs");
        // Within a plot step or two of the key's arrival.
        EXPECT_NEAR(e.resonance[i][3], kRuns[i].runAfterSettling, 0.25);
        EXPECT_NEAR(e.resonance[i][4], e.resonance[i][3] * 0.1 / 2, 1e-12);
    }
    // 1.3 decay times after the change (and after passing the resonance on
    // the way up) the amplitude reads far above the settled one, 2.7 decay
    // times after a restart much closer; the points on the screen are left as
    // they are measured.
    const double first = e.resonance[0][1] / e.resonance[0][2] - 1;
    const double second = e.resonance[1][1] / e.resonance[1][2] - 1;
    EXPECT_GT(first, 0.3);
    EXPECT_LT(std::fabs(second), first / 2);
}

TEST(DataExportReplay, DataTakesOneFileName) {
    for (const char* line : {"data", "data a.csv b.csv"}) {
        const ReplayResult r = RunReplay("data_bad", std::string(kVgaColourStart) + line + "\n");
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.stderrText.find("one file name"), std::string::npos) << r.stderrText;
    }
}

}  // namespace
