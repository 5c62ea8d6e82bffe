// The program from start to end: the start-up sequence, the main loop of menu
// poll and sweep, and the shutdown.
#include "app/Frame.h"

#include <algorithm>
#include <cstdio>

#include "app/LessonStart.h"
#include "app/MeasuredDataCsv.h"
#include "app/MenuCommands.h"
#include "app/TitleScreen.h"
#include "display/Display.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "printer/Hardcopy.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"
#include "texts/Texts.h"

namespace {

constexpr size_t kMenuTextRoom = 81;
constexpr size_t kInfoTextRoom = 31;
// The information and data windows are never narrower than this (pixels).
constexpr double kMinimumInfoWidth = 317;
// 0.1 s on screens 640 to 959 pixels wide, 0.2 s on 320 to 639.
constexpr double kBaseTimeStepAt320 = 0.2;

// The platform is released on every way out, also when a test device ends
// the run by throwing.
struct PlatformSession {
    explicit PlatformSession(Device& device) { StartPlatform(device); }
    ~PlatformSession() { StopPlatform(); }
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;
};

void SetStartValues(LessonRecords& records) {
    DisplayProfile& display = records.display;
    ModelRecords& model = records.model;
    ClearWindow(0);
    CompleteDisplayProfile(display);
    display.EntryWindowWidth = ScaleX(display, 158);
    display.InfoWindowWidth = std::max(kMinimumInfoWidth, display.EntryWindowWidth);
    InitPlotLayout(records.graphs.layout, display);
    model.params.dt_base = kBaseTimeStepAt320 / static_cast<int>(display.WidthRatio);
    model.params.timeFactor = 1.0;
    model.params.dt = model.params.dt_base * model.params.timeFactor;
    model.sweep.sweepEndColumn = static_cast<int16_t>(ScaleX(display, kRefRightEdge));
    model.graphKind = GraphKind::DisplacementForceVelocity;
    model.params.coupling = CouplingKind::Suspension;
}

void StartUp(Lesson& lesson) {
    SetVideoMode(kModeVga);
    ClearWindow(0);
    lesson.menuTexts.reserve(kMenuTextRoom);
    lesson.infoText.reserve(kInfoTextRoom);
    AllocateHardcopyBuffers(lesson.printer);
    VideoRegisters query;
    query.ah = 0x0F;
    BiosVideoCall(query);
    lesson.startVideoMode = query.al & 0x7F;
}

// Everything after the display choice up to the first sweep.
void ShowFirstScreens(Lesson& lesson) {
    // Light blue and pink for colours 3 and 5, whatever the display.
    SetDacRegister(5, 63, 10, 52);
    SetDacRegister(3, 5, 40, 53);
    const DisplayProfile& display = lesson.records.display;
    SelectCgaPalette(display, 5);
    SetStartValues(lesson.records);
    SelectCgaPalette(display, 2);
    ShowTitleScreen(display);
    SelectCgaPalette(display, 1);
    BuildMenuBar(lesson);
    ShowLessonProblems(lesson);
    StartupEntryScreen(lesson.start, lesson.records);
    ReadInfoText(lesson.infoText);
    ClearDrawingArea(display);
    DrawGraphFrame(lesson.records);
    ShowInfoWindow(lesson.records, lesson.infoText, lesson.sweep);
    lesson.sweep.resonance.previousResonanceColumn = 0;
    StartLesson(lesson);
}

void MainLoop(SweepControl& c, LessonRecords& records) {
    do {
        HoldSweepKey(c, MenuBarPoll());
        RunSweep(c, records);
    } while (!c.quitChosen);
}

void ReportNoAdapter() {
    std::fputs(TextString(TextId::NoAdapter).c_str(), stderr);
    std::fputc('\n', stderr);
}

void ShutDown(const Lesson& lesson) {
    MenuBarRemove();
    for (int window = 4; window >= 0; --window) CloseWindow(window);
    ClearWindow(0);
    ShowMouseCursor();
    SetVideoMode(lesson.startVideoMode);
}

}  // namespace

int RunResonanz(Lesson& lesson, Device& device) {
    PlatformSession session(device);
    ResetOscillatorRecords(lesson.records.model);
    lesson.records.model.measured = MeasuredData{};
    SetMeasuredDataSource(
        [&lesson] { return MeasuredDataCsv(lesson.records.model, lesson.csvFormat); });
    SetLatestPointSource([&lesson] { return LatestResonancePoint(lesson.records.model.measured); });
    if (GetAdapterClass() == AdapterClass::MonochromeText) {
        ReportNoAdapter();
        return 1;
    }
    try {
        StartUp(lesson);
        if (!SetupDisplay(lesson.records.display, lesson.screen)) {
            ReportNoAdapter();
            return 1;
        }
        ShowFirstScreens(lesson);
        MainLoop(lesson.sweep, lesson.records);
    } catch (const QuitRequested&) {
        // The window was closed: the same orderly end as Quit.
    }
    ShutDown(lesson);
    return 0;
}
