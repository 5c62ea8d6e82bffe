#include "entry/ParameterTable.h"

#include "display/Popup.h"
#include "entry/NumberEntry.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

double StartValue(Parameter which) {
    const OscillatorParams start;
    return start.*RowOf(which).field;
}

namespace {

// The value a row's check compares with, from `p`.
double CheckedAgainstValue(const ParameterRow& row, const OscillatorParams& p) {
    switch (row.against) {
        case CheckedAgainst::Nothing:
            return 0;
        case CheckedAgainst::Mass:
            return p.m;
        case CheckedAgainst::SpringConstant:
            return p.D;
        case CheckedAgainst::TimeFactor:
            return p.timeFactor;
    }
    return 0;
}

}  // namespace

std::optional<TextId> ParameterRefusal(Parameter which, const OscillatorParams& base,
                                       double value) {
    const ParameterRow& row = RowOf(which);
    if (const auto refusal = RuleRefusal(row.rule, value, CheckedAgainstValue(row, base)))
        return refusal;
    if (!row.modelChecked) return std::nullopt;
    return ModelRefusal(base, row.field, value);
}

namespace {

// Blanks over what the entry left on its row; text output stops at the
// window's edge, as the line input does.
void BlankField(int column, int row, std::size_t cells) {
    SetTextCursor(row, column);
    PrintText(std::string(cells, ' '));
}

}  // namespace

double CheckedNumberEntry(int column, int row, const std::string& prompt, double defaultValue,
                          Parameter which, const OscillatorParams& base) {
    for (;;) {
        EntryField field;
        const double value = ReadNumberField(column, row, prompt, defaultValue, field);
        const std::optional<TextId> refusal = ParameterRefusal(which, base, value);
        if (!refusal) return value;
        // The box may leave another window and other colours behind.
        const int window = CurrentWindow();
        const int foreground = ForegroundColour();
        const int background = BackgroundColour();
        AlertBox(1, TextString(*refusal), 1, Text(TextId::OkButton));
        if (CurrentWindow() != window) SelectWindow(window);
        SetColours(foreground, background);
        BlankField(column, row, field.cells);
    }
}
