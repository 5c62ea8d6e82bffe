// The program from start to end: the start-up sequence, the main loop of menu
// poll and sweep, and the shutdown.
#include "app/Frame.h"

#include <algorithm>
#include <iostream>

#include "app/LessonStart.h"
#include "app/MeasuredDataCsv.h"
#include "app/MenuCommands.h"
#include "app/TitleScreen.h"
#include "display/Display.h"
#include "entry/StartupEntry.h"
#include "graphs/GraphFrame.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "model/MeasuredData.h"
#include "platform/Platform.h"
#include "printer/Hardcopy.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"
#include "texts/Texts.h"

int StartVideoMode = 0;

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

void SetStartValues() {
    ClearWindow(0);
    CompleteDisplayProfile();
    EntryWindowWidth = ScaleX(158);
    InfoWindowWidth = std::max(kMinimumInfoWidth, EntryWindowWidth);
    InitPlotLayout();
    gParams.dt_base = kBaseTimeStepAt320 / static_cast<int>(gDisplay.WidthRatio);
    gParams.timeFactor = 1.0;
    gParams.dt = gParams.dt_base * gParams.timeFactor;
    gSweep.sweepEndColumn = static_cast<int16_t>(ScaleX(kRefRightEdge));
    gGraphKind = DisplacementForceVelocity;
    gParams.coupling = CouplingKind::Suspension;
}

void StartUp() {
    SetVideoMode(kModeVga);
    ClearWindow(0);
    gMenuTexts.reserve(kMenuTextRoom);
    gInfoText.reserve(kInfoTextRoom);
    AllocateHardcopyBuffers();
    VideoRegisters query;
    query.ah = 0x0F;
    BiosVideoCall(query);
    StartVideoMode = query.al & 0x7F;
}

// Everything after the display choice up to the first sweep.
void ShowFirstScreens() {
    // Light blue and pink for colours 3 and 5, whatever the display.
    SetDacRegister(5, 63, 10, 52);
    SetDacRegister(3, 5, 40, 53);
    SelectCgaPalette(5);
    SetStartValues();
    SelectCgaPalette(2);
    ShowTitleScreen();
    SelectCgaPalette(1);
    BuildMenuBar();
    ShowLessonProblems();
    StartupEntryScreen();
    ReadInfoText();
    ClearDrawingArea();
    DrawGraphFrame();
    ShowInfoWindow();
    gResonance.previousResonanceColumn = 0;
    StartLesson();
}

void MainLoop() {
    do {
        HoldSweepKey(MenuBarPoll());
        RunSweep();
    } while (QuitMarker != "*");
}

void ShutDown() {
    MenuBarRemove();
    for (int window = 4; window >= 0; --window) CloseWindow(window);
    ClearWindow(0);
    ShowMouseCursor();
    SetVideoMode(StartVideoMode);
}

}  // namespace

int RunResonanz(Device& device) {
    PlatformSession session(device);
    QuitMarker.clear();
    ResetOscillatorRecords();
    ResetMeasuredData();
    SetMeasuredDataSource(MeasuredDataCsv);
    SetLatestPointSource([] { return LatestResonancePoint(gMeasured); });
    if (GetAdapterClass() == AdapterClass::MonochromeText) {
        std::cerr << Text(TextId::NoAdapter) << '\n';
        return 1;
    }
    try {
        StartUp();
        if (!SetupDisplay()) {
            std::cerr << Text(TextId::NoAdapter) << '\n';
            return 1;
        }
        ShowFirstScreens();
        MainLoop();
    } catch (const QuitRequested&) {
        // The window was closed: the same orderly end as Quit.
    }
    ShutDown();
    return 0;
}
