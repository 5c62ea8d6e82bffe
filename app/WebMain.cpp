// resonanz.html: the program in a browser page.
//
// URL parameters: the settings of a lesson, as the command lines take them
// (app/Settings.cpp; `adapter` names the graphics card the program finds:
// ega-vga, the default, cga, hercules); the browser tests add `gate`, which
// holds the program in lock step with the test driver, and `pace=off`.
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "app/Settings.h"
#include "platform/core/PrinterPort.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebEvents.h"
#include "platform/web/WebGate.h"
#include "platform/web/WebPrinterPort.h"
#include "platform/web/WebSettings.h"
#include "sweep/SweepSound.h"

namespace {

constexpr const char* kEnded =
    "Resonanz ist beendet. Zum Neustart die Seite neu laden. | "
    "Resonanz has ended. Reload the page to start again.";
constexpr const char* kFailed =
    "Resonanz kann nicht weiterlaufen. Bitte die Seite neu laden. | "
    "Resonanz cannot go on. Please reload the page.";

// Parameters of the page that are no lesson settings.
bool PageOnly(const std::string& name) {
    return name == "gate" || name == "pace" || name == "scale" || name == "picture";
}

// The lesson's settings from the page's address; returns the adapter.
AdapterClass TakePageSettings(Lesson& lesson) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto& pair : WebUrlParameters())
        if (!PageOnly(pair.first)) pairs.push_back(std::move(pair));
    SettingsReading reading = ReadSettingPairs(pairs);
    const AdapterClass adapter = LessonAdapter(reading, AdapterClass::EgaOrVga);
    TakeLessonSettings(lesson, reading, false);
    std::vector<std::string> lines;
    for (SettingProblem problem : reading.problems) {
        problem.written = WebShownSettingText(problem.written);
        lines.push_back(SettingProblemLine(problem));
    }
    WebShowSettingsNotice(lines);
    return adapter;
}

// The page's one lesson. The page's Link asks it for its settings and the
// sound button switches its sound, while the program runs and after: it
// lives as long as the page.
Lesson& PageLesson() {
    static Lesson lesson;
    return lesson;
}

// The page's run. Everything that can throw stands in here, the reading of
// the address too, so that main's handlers catch it.
int RunPage() {
    const bool gate = !WebUrlParameter("gate").empty();
    const bool paced = WebUrlParameter("pace") != "off";
    // The page's event handlers keep pointing at the device after the
    // program has ended: it lives as long as the page.
    Lesson& lesson = PageLesson();
    static WebDevice device(TakePageSettings(lesson), paced);
    SetWebSettingsQuerySource([] { return CurrentSettingsQuery(PageLesson()); });
    if (gate) EnableGate();
    InstallWebEvents(device);
    static WebPrinterPort printer;
    SetPrinterPort(&printer);
    const int code = RunResonanz(lesson, device);
    SetPrinterPort(nullptr);
    WebShowEnd(kEnded, false);
    return code;
}

}  // namespace

// The page's sound button turns the sound on and off while the program runs
// (exported by the link, cmake/Web.cmake).
extern "C" void resonanz_set_sound(int on) {
    SetSoundOn(PageLesson().sweep.sound, on != 0);
}

int main() {
    try {
        return RunPage();
    } catch (const std::bad_alloc&) {
        WebShowEnd(std::string(kFailed) + " (Speicher voll / out of memory)", true);
    } catch (const std::exception& error) {
        WebShowEnd(std::string(kFailed) + " (" + error.what() + ")", true);
    } catch (...) {
        WebShowEnd(kFailed, true);
    }
    return 1;
}
