// resonanz.html: the program in a browser page.
//
// URL parameters: `adapter` names the graphics card the program finds
// (ega-vga, the default, cga, hercules); `lang=en` shows the English screen
// texts, German otherwise; the browser tests add `gate`, which
// holds the program in lock step with the test driver, and `pace=off`.
#include <exception>
#include <new>
#include <string>

#include "app/Frame.h"
#include "platform/PrinterPort.h"
#include "platform/device/WebBridge.h"
#include "platform/device/WebDevice.h"
#include "platform/device/WebEvents.h"
#include "platform/device/WebGate.h"
#include "platform/device/WebPrinterPort.h"
#include "texts/Language.h"

namespace {

constexpr const char* kEnded =
    "Resonanz ist beendet. Zum Neustart die Seite neu laden. | "
    "Resonanz has ended. Reload the page to start again.";
constexpr const char* kFailed =
    "Resonanz kann nicht weiterlaufen. Bitte die Seite neu laden. | "
    "Resonanz cannot go on. Please reload the page.";

AdapterClass AdapterFromPage() {
    const std::string name = WebUrlParameter("adapter");
    if (name == "cga") return AdapterClass::Cga;
    if (name == "hercules") return AdapterClass::Hercules;
    if (name == "mono-text") return AdapterClass::MonochromeText;
    return AdapterClass::EgaOrVga;
}

}  // namespace

int main() {
    SetLanguage(WebUrlParameter("lang") == "en" ? Language::English : Language::German);
    const bool gate = !WebUrlParameter("gate").empty();
    const bool paced = WebUrlParameter("pace") != "off";
    // The page's event handlers keep pointing at the device after the
    // program has ended: it lives as long as the page.
    static WebDevice device(AdapterFromPage(), paced);
    if (gate) EnableGate();
    InstallWebEvents(device);
    static WebPrinterPort printer;
    SetPrinterPort(&printer);
    int code = 1;
    try {
        code = RunResonanz(device);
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
