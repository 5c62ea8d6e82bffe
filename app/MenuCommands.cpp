// The menu bar's texts, read from the built-in text block, and the dispatch
// of a chosen (menu, item) pair to its command.
#include "app/MenuCommands.h"

#include "app/TextBlock.h"
#include "app/TitleScreen.h"
#include "display/Display.h"
#include "entry/ParameterDialogs.h"
#include "entry/StartupEntry.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "printer/Hardcopy.h"
#include "sweep/GraphCommands.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"
#include "texts/Texts.h"

namespace {

// Screens this narrow get the menus with short titles.
constexpr int kShortTitlesWidth = 320;

void ParameterCommand(Lesson& lesson, int item) {
    static constexpr Parameter kByItem[] = {Parameter::D,  Parameter::m,  Parameter::k,
                                            Parameter::f_err, Parameter::A, Parameter::F0,
                                            Parameter::I0, Parameter::x0, Parameter::v0};
    ParameterDialog(lesson.popup, lesson.records, kByItem[item - 4]);
}

void DeskCommand(Lesson& lesson, int item) {
    SweepControl& c = lesson.sweep;
    switch (item) {
    case 1:
        c.quitChosen = true;  // the main loop and the sweep end
        break;
    case 3:
        c.resonance.previousResonanceColumn = 0;
        ResetSweep(lesson.records);
        break;
    case 4:
        ShowInfoWindow(lesson.records, lesson.infoText, c);
        break;
    case 5:
        ShowAuthorBox(lesson.records.display);
        break;
    default:
        break;
    }
}

void DataCommand(Lesson& lesson, int item) {
    if (item == 1)
        ShowData(lesson.records);
    else if (item == 2)
        ChooseCoupling(lesson.popup, lesson.records);
    else if (item >= 4 && item <= 12)
        ParameterCommand(lesson, item);
}

void GraphCommand(Lesson& lesson, int item) {
    if (item < 1 || item > 5) return;
    // The after-steps compare with the kind in force before the command.
    const GraphKind before = lesson.records.model.graphKind;
    // The items stand in the order of the kinds, from 1.
    const GraphKind kind = static_cast<GraphKind>(item);
    if (kind == GraphKind::ResonanceCurve) {
        StartResonanceCurve(lesson.sweep.resonance, lesson.records);
    } else {
        SelectGraphKind(lesson.records, kind);
    }
    GrafikAfterSteps(lesson.records, before);
}

void ServiceCommand(Lesson& lesson, int item) {
    switch (item) {
    case 1:
        ChooseTimeWindow(lesson.records);
        break;
    case 2:
        ChooseAxisRow(lesson.records, lesson.sweep);
        break;
    case 3:
        RestoreNormalView(lesson.records);
        break;
    case 4:
        ClearScreen(lesson.records);
        break;
    case 5:
        Hardcopy(lesson.printer, lesson.records.display);
        break;
    case 6:
        ParameterDialog(lesson.popup, lesson.records, Parameter::dt);
        break;
    default:
        break;
    }
}

}  // namespace

std::vector<std::string> ReadMenuSet(bool shortSet, Language language) {
    const std::vector<std::string> items = ReadTextBlockItems(TextIn(language, TextId::TextBlock));
    std::vector<std::string> list;
    int setsToSkip = shortSet ? 1 : 0;
    for (const std::string& item : items) {
        if (setsToSkip > 0) {
            if (item == kSetEnd) --setsToSkip;
            continue;
        }
        if (item == kSetEnd) {
            list.emplace_back();
            break;
        }
        if (item != kPartEnd) list.push_back(item);
    }
    return list;
}

void BuildMenuBar(Lesson& lesson) {
    // assign keeps the room reserved at start.
    const std::vector<std::string> set =
        ReadMenuSet(lesson.records.display.ScreenWidth <= kShortTitlesWidth);
    lesson.menuTexts.assign(set.begin(), set.end());
    MenuBarBuild(lesson.menuTexts);
    const ColourPair desktop = DesktopColours(lesson.records.display);
    SetDesktopColours(desktop.foreground, desktop.background);
    MenuBarSetHandler([&lesson](int title, int item) { OnMenuCommand(lesson, title, item); });
    SelectWindow(0);
    ClearWindow(0);
}

// Items not handled here (separators, the FREQUENZ menu, which only describes
// the mouse buttons) do nothing.
void OnMenuCommand(Lesson& lesson, int title, int item) {
    switch (title) {
    case kDeskMenu:
        DeskCommand(lesson, item);
        break;
    case kDataMenu:
        DataCommand(lesson, item);
        break;
    case kGraphMenu:
        GraphCommand(lesson, item);
        break;
    case kServiceMenu:
        ServiceCommand(lesson, item);
        break;
    default:
        break;
    }
}
