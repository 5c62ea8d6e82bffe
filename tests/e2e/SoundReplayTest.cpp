// The sound of a run as the replay tool writes it (sound FILE), held against
// the data file of the same run: the tone's loudness per plot step follows
// |x|, a tick comes at each period of the exciter and only then, and with
// the sound off nothing is played and nothing else changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GermanCsv.h"
#include "support/ReplayRun.h"

namespace {

constexpr int kRate = 22050;
constexpr double kSamplesPerStep = kRate * 4.0 / 624.0;  // the window's pace
constexpr double kToneHz = 440;
constexpr double kTickHz = 1760;
constexpr double kPi = 3.14159265358979323846;

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b.at(at + static_cast<size_t>(i))) << (8 * i);
    return v;
}

// A plain PCM WAV file as the tool writes it: RIFF, "fmt " and "data".
bool ReadWav(const std::string& path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
        return false;
    if (Little(b, 4, 4) + 8 != b.size() || Little(b, 20, 2) != 1) return false;
    wav.channels = static_cast<int>(Little(b, 22, 2));
    wav.rate = static_cast<int>(Little(b, 24, 4));
    wav.bits = static_cast<int>(Little(b, 34, 2));
    if (std::string(b.begin() + 36, b.begin() + 40) != "data") return false;
    const uint32_t bytes = Little(b, 40, 4);
    if (44 + bytes != b.size()) return false;
    for (size_t i = 44; i + 1 < b.size(); i += 2)
        wav.samples.push_back(static_cast<int16_t>(Little(b, i, 2)));
    return true;
}

// The amplitude of one frequency in the samples of plot step `step`.
double AmplitudeAt(const std::vector<int16_t>& s, size_t step, double hz) {
    const size_t from = static_cast<size_t>(std::lround(static_cast<double>(step) * kSamplesPerStep));
    const size_t to = std::min(s.size(), static_cast<size_t>(std::lround(static_cast<double>(step + 1) * kSamplesPerStep)));
    double sine = 0, cosine = 0;
    for (size_t j = from; j < to; ++j) {
        const double phase = 2 * kPi * hz * static_cast<double>(j) / kRate;
        sine += s[j] * std::sin(phase);
        cosine += s[j] * std::cos(phase);
    }
    return to > from ? 2 * std::hypot(sine, cosine) / static_cast<double>(to - from) / 32767.0 : 0;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(a.size());
    mb /= static_cast<double>(b.size());
    double cov = 0, va = 0, vb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        cov += (a[i] - ma) * (b[i] - mb);
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i] - mb) * (b[i] - mb);
    }
    return cov / std::sqrt(va * vb);
}

struct Row {
    double t, x, fErr;
};

// The rows of the sweep in the data file: t, x and f err.
std::vector<Row> SweepRows(const std::string& path) {
    GermanCsv csv;
    EXPECT_TRUE(ReadCsv(path, kGermanCsvDialect, csv)) << path;
    std::vector<Row> rows;
    const int header = csv.FindRow("t (s)");
    EXPECT_GE(header, 0);
    if (header < 0) return rows;
    for (size_t i = static_cast<size_t>(header) + 1; i < csv.rows.size() && !csv.rows[i].empty(); ++i) {
        const auto& r = csv.rows[i];
        rows.push_back({*CsvNumber(r.at(0), kGermanCsvDialect), *CsvNumber(r.at(1), kGermanCsvDialect),
                        *CsvNumber(r.at(5), kGermanCsvDialect)});
    }
    return rows;
}

std::string Named(const std::string& name) { return ProcessOwnName("sound", name); }

// The first sweep of a lesson started from its settings, `hold` plot steps
// of it with the left button held (f err rising); its sound, data and screen.
struct SweepRun {
    Wav wav;
    std::vector<Row> rows;
};

SweepRun RunFirstSweep(const std::string& name, std::vector<std::string> settings, int holdAfter = 0,
                       int hold = 0) {
    std::string script = "adapter ega-vga\nidle\nkey Enter\nidle\nkey Space\n";
    if (hold > 0)
        script += "polls " + std::to_string(holdAfter) + "\npress left\npolls " + std::to_string(hold) +
                  "\nrelease left\n";
    script += "idle\ndata " + Named(name + ".csv") + "\nsound " + Named(name + ".wav") +
              "\nsnapshot " + Named(name + ".png") + "\n";
    settings.insert(settings.end(), {"--screen=vga-colour", "--startup=skip"});
    const ReplayResult run = RunReplay(Named(name), script, settings);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    SweepRun result;
    EXPECT_TRUE(ReadWav(OutputPath(Named(name + ".wav")), result.wav));
    result.rows = SweepRows(OutputPath(Named(name + ".csv")));
    return result;
}

TEST(Sound, ToneFollowsTheDisplacementThroughResonance) {
    // From 0.14 Hz up through the eigenfrequency 0.159 Hz to 0.19 Hz.
    const SweepRun run = RunFirstSweep("resonance", {"--sound=on", "--f=0.14"}, 150, 50);
    EXPECT_EQ(run.wav.rate, kRate);
    EXPECT_EQ(run.wav.channels, 1);
    EXPECT_EQ(run.wav.bits, 16);
    ASSERT_EQ(run.rows.size(), 624u);
    EXPECT_NEAR(run.rows.back().fErr, 0.19, 1e-9);
    // Four seconds for the sweep, whatever time the replay itself took.
    EXPECT_NEAR(static_cast<double>(run.wav.samples.size()), 624 * kSamplesPerStep, 1.0);

    std::vector<double> tone, displacement;
    for (size_t step = 0; step < run.rows.size(); ++step) {
        tone.push_back(AmplitudeAt(run.wav.samples, step, kToneHz));
        displacement.push_back(std::fabs(run.rows[step].x));
    }
    EXPECT_GE(Correlation(tone, displacement), 0.95);
    // And it is heard: at its largest the tone is not a whisper.
    EXPECT_GT(*std::max_element(tone.begin(), tone.end()), 0.2);
}

// One tick per period of the exciter, 2 pi / omega with omega = 6.28 f err,
// counted in the run's own time t, each in the plot step where its period
// begins (or the next, where it begins at the step's very end).
TEST(Sound, OneTickPerExciterPeriod) {
    for (const double f : {0.12, 0.159, 0.31}) {
        SCOPED_TRACE(f);
        const SweepRun run = RunFirstSweep("ticks" + std::to_string(f), {"--sound=on", "--f=" + std::to_string(f)});
        ASSERT_EQ(run.rows.size(), 624u);
        std::vector<size_t> expected;
        for (size_t step = 1; step < run.rows.size(); ++step) {
            const double before = 6.28 * f * run.rows[step - 1].t / (2 * kPi);
            const double after = 6.28 * f * run.rows[step].t / (2 * kPi);
            if (std::floor(after) > std::floor(before)) expected.push_back(step);
        }
        ASSERT_GE(expected.size(), 7u);
        std::vector<size_t> heard;
        bool inTick = false;
        for (size_t step = 0; step < run.rows.size(); ++step) {
            const bool loud = AmplitudeAt(run.wav.samples, step, kTickHz) > 0.08;
            if (loud && !inTick) heard.push_back(step);
            inTick = loud;
        }
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_GE(heard[i], expected[i]) << "tick " << i;
            EXPECT_LE(heard[i], expected[i] + 1) << "tick " << i;
        }
    }
}

TEST(Sound, OffIsSilentAndOnChangesNothingElse) {
    const SweepRun off = RunFirstSweep("off", {"--f=0.159"});
    EXPECT_TRUE(off.wav.samples.empty()) << off.wav.samples.size() << " samples with the sound off";
    const SweepRun on = RunFirstSweep("on", {"--f=0.159", "--sound=on"});
    EXPECT_FALSE(on.wav.samples.empty());
    EXPECT_EQ(ReadText(OutputPath(Named("off.csv"))), ReadText(OutputPath(Named("on.csv"))));
    EXPECT_EQ(ReadText(OutputPath(Named("off.png"))), ReadText(OutputPath(Named("on.png"))));
}

}  // namespace
