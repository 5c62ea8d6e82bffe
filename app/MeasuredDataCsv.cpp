// Writing the measured data in the form a German or an English-speaking
// spreadsheet expects.
#include "app/MeasuredDataCsv.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "graphs/LessonModel.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "numbers/ShortestDouble.h"
#include "texts/Language.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::optional<CsvFormat> gChosenFormat;

// Steps of 0.001 Hz add up to drift far below this; a typed frequency off
// the grid lies far above it.
constexpr double kGridTolerance = 1e-9;

const char* CouplingName(CouplingKind coupling) {
    switch (coupling) {
        case CouplingKind::Force: return "Kraftkopplung";
        case CouplingKind::Suspension: return "Aufhängungskopplung";
        case CouplingKind::Acceleration: return "Beschleunigungskopplung";
        case CouplingKind::Current: return "Stromkopplung";
    }
    return "";
}

// The grid frequency beside a plain number, for the one column that holds it.
struct Frequency {
    double hertz;
};

class CsvText {
public:
    explicit CsvText(CsvFormat format) : format_(format) {}

    // One line of fields. A field is written as it stands, or in quotes when
    // it holds the separator (in the international format the "," of
    // "Durchlauf, ein Zeichenschritt je Zeile"); none holds a quote or a line
    // break.
    template <typename... Fields>
    void Line(const Fields&... fields) {
        bool first = true;
        ((Field(fields, first)), ...);
        text_ += kLineEnd;
    }
    void Blank() { text_ += kLineEnd; }
    std::string Take() { return std::move(text_); }

private:
    void Field(std::string_view field, bool& first) {
        const char separator = format_ == CsvFormat::German ? ';' : ',';
        if (!first) text_ += separator;
        first = false;
        if (field.find(separator) == std::string_view::npos) {
            text_ += field;
        } else {
            text_ += '"';
            text_ += field;
            text_ += '"';
        }
    }
    void Field(double value, bool& first) { Field(SpreadsheetNumber(value, format_), first); }
    void Field(Frequency f, bool& first) { Field(FrequencyOnGrid(f.hertz), first); }

    CsvFormat format_;
    std::string text_{kByteOrderMark};
};

std::string Count(std::size_t n, const char* what) { return std::to_string(n) + " " + what; }

void WriteParameters(CsvText& csv) {
    const OscillatorParams& p = gModel.params;
    csv.Line("Parameter", "Wert", "Einheit");
    csv.Line("Eigenfrequenz f0", gModel.eigenfrequency, "Hz");
    csv.Line("Federhärte D", p.D, "N/m");
    csv.Line("Masse m", p.m, "kg");
    csv.Line("Dämpfung k", p.k, "kg/s");
    csv.Line("Kopplungsart", CouplingName(p.coupling), "");
    csv.Line("Erreger-Amplitude A", p.A, "cm");
    csv.Line("Kraft-Amplitude F0", p.F0, "N");
    csv.Line("Beschl.-Amplitude a0", p.a0, "cm/s²");
    csv.Line("Strom-Amplitude I0", p.I0, "A");
    csv.Line("Zeitschritt dt", p.dt, "s");
}

void WriteSweep(CsvText& csv) {
    const MeasuredData& d = gModel.measured;
    csv.Line("Durchlauf, ein Zeichenschritt je Zeile", Count(d.sweepRows.size(), "Zeilen"));
    csv.Line("t (s)", "x (m)", "v (m/s)", "F (N)", "P (W)", "f err (Hz)", "Grafik");
    for (const SweepRow& r : d.sweepRows)
        csv.Line(r.t, r.x, r.v, r.F, r.P, Frequency{r.f_err}, GraphKindName(r.kind));
    if (d.sweepRowsLeftOut > 0)
        csv.Line("Nicht aufgezeichnet", Count(d.sweepRowsLeftOut, "weitere Zeilen"));
}

void WriteResonanceCurve(CsvText& csv) {
    const MeasuredData& d = gModel.measured;
    csv.Line("Resonanzkurve, gemessene Punkte", Count(d.resonancePoints.size(), "Punkte"));
    csv.Line("f err (Hz)", "Amplitude gemessen (m)", "Amplitude theoretisch (m)");
    for (const ResonancePoint& point : d.resonancePoints)
        csv.Line(Frequency{point.f_err}, point.measured, point.theoretical);
    if (d.resonancePointsLeftOut > 0)
        csv.Line("Nicht aufgezeichnet", Count(d.resonancePointsLeftOut, "weitere Punkte"));
}

}  // namespace

void SetCsvFormat(std::optional<CsvFormat> format) { gChosenFormat = format; }

CsvFormat CurrentCsvFormat() {
    if (gChosenFormat) return *gChosenFormat;
    return CurrentLanguage() == Language::German ? CsvFormat::German : CsvFormat::International;
}

double FrequencyOnGrid(double hertz) {
    if (!std::isfinite(hertz)) return hertz;
    const double grid = std::round(hertz * 1000) / 1000;
    return std::fabs(grid - hertz) <= kGridTolerance ? grid : hertz;
}

std::string SpreadsheetNumber(double value) { return SpreadsheetNumber(value, CsvFormat::German); }

std::string SpreadsheetNumber(double value, CsvFormat format) {
    if (!std::isfinite(value)) return "";
#if defined(__cpp_lib_to_chars)
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc{}) return "";
    std::string text(digits, end);
#else
    std::string text = ShortestDoubleText(value);
#endif
    for (char& c : text) {
        if (c == '.' && format == CsvFormat::German) c = ',';
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string MeasuredDataCsv() {
    CsvText csv(CurrentCsvFormat());
    csv.Line("Resonanz: Messdaten");
    csv.Blank();
    WriteParameters(csv);
    csv.Blank();
    WriteSweep(csv);
    csv.Blank();
    WriteResonanceCurve(csv);
    return csv.Take();
}
