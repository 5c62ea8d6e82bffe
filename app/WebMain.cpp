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
    for (const SettingProblem& problem : reading.problems) lines.push_back(SettingProblemLine(problem));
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

}  // namespace

// The page's sound button turns the sound on and off while the program runs
// (exported by the link, cmake/Web.cmake).
extern "C" void resonanz_set_sound(int on) {
    SetSoundOn(PageLesson().sweep.sound, on != 0);
}

int main() {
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
    int code = 1;
    try {
        code = RunResonanz(lesson, device);
    } catch (const std::bad_alloc&) {
        WebShowEnd(std::string(kFailed) + " (Speicher voll / out of memory)", true);
        return 1;
    } catch (const std::exception& error) {
        WebShowEnd(std::string(kFailed) + " (" + error.what() + ")", true);
        return 1;
    } catch (...) {
        WebShowEnd(kFailed, true);
        return 1;
    }
    SetPrinterPort(nullptr);
    WebShowEnd(kEnded, false);
    return code;
}
