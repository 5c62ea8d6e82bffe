// Writing the measured data in the form a German or an English-speaking
// spreadsheet expects.
#include "app/MeasuredDataCsv.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "numbers/ShortestDouble.h"
#include "texts/Language.h"
#include "texts/Texts.h"

namespace {

// These three bytes tell a spreadsheet that the file is UTF-8; without them, characters such as
// the "²" in a unit may be misread.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Steps of 0.001 Hz add up to drift far below this; a typed frequency off
// the grid lies far above it.
constexpr double kGridTolerance = 1e-9;

// The `index`th of the "|"-separated fields of a text.
std::string_view Segment(std::string_view text, int index) {
    // Each step cuts one field and its bar off the front. For "a|b|c" and index 1, "a|" goes and
    // the text up to the next bar, "b", is returned. With too few fields the result is empty.
    for (; index > 0; --index) {
        const size_t bar = text.find('|');
        if (bar == std::string_view::npos) return {};
        text.remove_prefix(bar + 1);
    }
    // In the last field no bar is found, and substr with npos takes the rest.
    return text.substr(0, text.find('|'));
}

// The names in the text must stand in the order of the enumerators, counted from Force as 0. A
// coupling outside the four gives an empty name.
std::string_view CouplingName(CouplingKind coupling) {
    const int index = static_cast<int>(coupling) - static_cast<int>(CouplingKind::Force);
    if (index < 0 || index > 3) return {};
    return Segment(Text(TextId::DataFileCouplingNames), index);
}

// The grid frequency beside a plain number, for the one column that holds it.
struct Frequency {
    // Being a type of its own, it selects the Field overload that goes through FrequencyOnGrid; a
    // bare double would be written with its drift.
    double hertz;
};

// Gathers the whole file in one string. Line and Columns pass each field to Field, whose `first`
// flag puts separators between fields but not before the first one.
class CsvText {
public:
    explicit CsvText(CsvFormat format) : format_(format) {}

    // One line of fields. A field is written as it stands, or in quotes when
    // it holds the separator (in the international format the "," of
    // "Sweep, one plot step per row"); none holds a quote or a line break.
    template <typename... Fields>
    void Line(const Fields&... fields) {
        // The fold over the comma operator runs from left to right, which keeps the fields in
        // order and lets the first one clear the flag for the rest.
        bool first = true;
        ((Field(fields, first)), ...);
        text_ += kLineEnd;
    }
    // One line whose fields are the "|"-separated fields of a text.
    void Columns(TextId id) {
        const std::string_view text = Text(id);
        bool first = true;
        for (size_t start = 0;;) {
            const size_t bar = text.find('|', start);
            // For the last field bar is npos, and npos - start is still at least as long as what
            // remains, so substr stops at the end of the text.
            Field(text.substr(start, bar - start), first);
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        text_ += kLineEnd;
    }
    void Blank() { text_ += kLineEnd; }
    // Moves the text out, so this must be the last call on the object.
    std::string Take() { return std::move(text_); }

private:
    void Field(std::string_view field, bool& first) {
        const char separator = format_ == CsvFormat::German ? ';' : ',';
        if (!first) text_ += separator;
        first = false;
        // Only the format's own separator calls for quotes: a decimal comma such as "0,16" stands
        // unquoted between semicolons.
        if (field.find(separator) == std::string_view::npos) {
            text_ += field;
        } else {
            text_ += '"';
            text_ += field;
            text_ += '"';
        }
    }
    // An infinite or undefined value becomes an empty field but still gets its separator, so the
    // later columns stay in place.
    void Field(double value, bool& first) { Field(SpreadsheetNumber(value, format_), first); }
    void Field(Frequency f, bool& first) { Field(FrequencyOnGrid(f.hertz), first); }

    CsvFormat format_;
    std::string text_{kByteOrderMark};
};

// "1 row", "2 rows": `words` holds the singular and the plural.
std::string Count(std::size_t n, TextId words) {
    // Only 1 takes the singular; 0 takes the plural.
    return std::to_string(n) + " " + std::string(Segment(Text(words), n == 1 ? 0 : 1));
}

// Each line has three fields: name, value and unit. The coupling passes an empty unit to keep that
// count.
void WriteParameters(CsvText& csv, const ModelRecords& model) {
    const OscillatorParams& p = model.params;
    csv.Columns(TextId::DataFileParameterColumns);
    csv.Line(Text(TextId::DataFileEigenfrequency), model.eigenfrequency, "Hz");
    csv.Line(Text(TextId::DataFileSpringConstant), p.D, "N/m");
    csv.Line(Text(TextId::DataFileMass), p.m, "kg");
    csv.Line(Text(TextId::DataFileDamping), p.k, "kg/s");
    csv.Line(Text(TextId::DataFileCoupling), CouplingName(p.coupling), "");
    csv.Line(Text(TextId::DataFileExciterAmplitude), p.A, "cm");
    csv.Line(Text(TextId::DataFileForceAmplitude), p.F0, "N");
    csv.Line(Text(TextId::DataFileAccelerationAmplitude), p.a0, "cm/s²");
    csv.Line(Text(TextId::DataFileCurrentAmplitude), p.I0, "A");
    csv.Line(Text(TextId::DataFileTimeStep), p.dt, "s");
}

// The fields of a row must stay in the order of the column heads, which come from a separate text.
// The count in the title covers the rows held; those left out are reported on a line at the end.
void WriteSweep(CsvText& csv, const MeasuredData& d) {
    csv.Line(Text(TextId::DataFileSweepTitle), Count(d.sweepRows.size(), TextId::DataFileRows));
    csv.Columns(TextId::DataFileSweepColumns);
    for (const SweepRow& r : d.sweepRows)
        csv.Line(r.t, r.x, r.v, r.F, r.P, Frequency{r.f_err}, GraphKindTitle(r.kind));
    if (d.sweepRowsLeftOut > 0)
        csv.Line(Text(TextId::DataFileNotRecorded),
                 Count(d.sweepRowsLeftOut, TextId::DataFileMoreRows));
}

std::string_view MeasuredAtText(MeasuredAt when) {
    return Text(when == MeasuredAt::SweepEnd ? TextId::DataFileAtSweepEnd
                                             : TextId::DataFileDuringSweep);
}

// Built like the sweep table: the number of fields per point must match the heads, and left-out
// points are counted apart.
void WriteResonanceCurve(CsvText& csv, const MeasuredData& d) {
    csv.Line(Text(TextId::DataFileResonanceTitle),
             Count(d.resonancePoints.size(), TextId::DataFilePoints));
    csv.Columns(TextId::DataFileResonanceColumns);
    for (const ResonancePoint& point : d.resonancePoints)
        csv.Line(Frequency{point.f_err}, point.measured, point.theoretical,
                 MeasuredAtText(point.when), point.runTime, point.decayTimes);
    if (d.resonancePointsLeftOut > 0)
        csv.Line(Text(TextId::DataFileNotRecorded),
                 Count(d.resonancePointsLeftOut, TextId::DataFileMorePoints));
}

}  // namespace

// The language is looked up at each call, so without a choice the format follows a later change of
// language.
CsvFormat CurrentCsvFormat(std::optional<CsvFormat> chosen) {
    if (chosen) return *chosen;
    return CurrentLanguage() == Language::German ? CsvFormat::German : CsvFormat::International;
}

double FrequencyOnGrid(double hertz) {
    if (!std::isfinite(hertz)) return hertz;
    // Dividing a whole number by 1000 gives the double closest to the decimal. 0.16000000000000011
    // rounds to 160 and returns 0.16; 0.1604 also rounds to 160, but lies 0.0004 away and is
    // returned unchanged.
    const double grid = std::round(hertz * 1000) / 1000;
    return std::fabs(grid - hertz) <= kGridTolerance ? grid : hertz;
}

std::string SpreadsheetNumber(double value) { return SpreadsheetNumber(value, CsvFormat::German); }

std::string SpreadsheetNumber(double value, CsvFormat format) {
    if (!std::isfinite(value)) return "";
#if defined(__cpp_lib_to_chars)
    // The shortest form of a double needs at most 24 characters, so 64 leave ample room. to_chars
    // ignores the locale and writes no terminating zero, which is why the string is built from
    // both ends.
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc{}) return "";
    std::string text(digits, end);
#else
    std::string text = ShortestDoubleText(value);
#endif
    // In the German format "1.5e-07" becomes "1,5E-07"; the international one changes only the
    // "e".
    for (char& c : text) {
        if (c == '.' && format == CsvFormat::German) c = ',';
        if (c == 'e') c = 'E';
    }
    return text;
}

// The format is settled once, so all parts of the file share the same separator and decimal sign.
std::string MeasuredDataCsv(const ModelRecords& model, std::optional<CsvFormat> chosen) {
    CsvText csv(CurrentCsvFormat(chosen));
    csv.Line(Text(TextId::DataFileTitle));
    csv.Blank();
    WriteParameters(csv, model);
    csv.Blank();
    WriteSweep(csv, model.measured);
    csv.Blank();
    WriteResonanceCurve(csv, model.measured);
    return csv.Take();
}
