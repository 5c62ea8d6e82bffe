// A lesson's settings put to work: taken before the program runs, reported
// when refused, and carried out where the start-up reaches them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/MeasuredDataCsv.h"
#include "app/Settings.h"
#include "display/Display.h"
#include "display/Popup.h"
#include "entry/StartupEntry.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "printer/PrinterLine.h"
#include "sweep/SweepControl.h"

// What the settings leave for after the start-up screen.
struct PendingLesson {
    std::optional<CouplingKind> coupling;
    std::optional<double> amplitude;  // of that coupling, when given
    std::optional<GraphKind> graph;
    std::vector<SettingProblem> boxes;
    // Until the start-up is through, the current lesson is the one the
    // start values and the settings describe.
    bool started = false;
};

// One lesson as its settings describe it: created by each program's main,
// filled from the settings and handed to RunResonanz.
struct Lesson {
    ScreenChoice screen = ScreenChoice::Ask;  // the display, when a setting names it
    std::optional<CsvFormat> csvFormat;       // the data file's, when a setting names it
    StartValues start;                        // what the start-up entry screen offers
    PendingLesson pending;
    SweepControl sweep;      // the sweep's own records, from one command to the next
    LessonRecords records;   // the display, the model, and what the plot and the title keep
    PopupRecords popup;      // the entry window's saved background
    PrinterRecords printer;  // the hardcopy's density and buffers
    // The run's own texts: the menu bar's list (the bar points into it) and
    // the information window's lines; and the video mode to go back to.
    std::vector<std::string> menuTexts;
    std::vector<std::string> infoText;
    int startVideoMode = 0;
};

// Takes the settings for the next run: the language, the data file's format,
// the display, the start values, and the coupling and graph kind that follow
// the start-up screen. With `problemsInBox` the problems of the reading are
// also shown, one alert box each, before the start-up screen (the window and
// the replay tool; the page shows them beside the picture).
void TakeLessonSettings(Lesson& lesson, const SettingsReading& reading, bool problemsInBox);
// Back to no settings at all (and the German screens).
void ClearLessonSettings(Lesson& lesson);

// Called by the start-up: the alert boxes, right before the start-up screen.
void ShowLessonProblems(const Lesson& lesson);
// Called by the start-up after the first screens: the coupling, then the
// graph kind, as the DATEN and GRAFIK menus would set them at the first poll.
void StartLesson(Lesson& lesson);

// The current parameters, display, language and graph kind as the page's
// address writes them ("screen=vga-colour&lang=de&D=1&..."), for a link that
// starts the same lesson.
std::string CurrentSettingsQuery(const Lesson& lesson);
