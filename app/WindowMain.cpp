// resonanz: the program in its window.
//
//   resonanz [SETTING...]    the settings of a lesson (resonanz --help)
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "app/Settings.h"
#include "platform/core/PrinterPort.h"
#include "platform/printerport/PrinterTargets.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Speech.h"
#include "texts/Language.h"

// Turns the command line into one lesson and runs it in a window, with RunResonanz's result as the
// exit code. Settings that were not taken are only reported on stderr, while a std::runtime_error
// from creating the device ends the program with 1.
int main(int argc, char** argv) {
    SettingsReading reading = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (reading.help) {
        std::cout << SettingsHelp("usage: resonanz [SETTING...]");
        return 0;
    }
    // A stray word such as "foo" becomes an Unknown problem with a null setting.
    for (const std::string& operand : reading.operands)
        reading.problems.push_back({SettingProblem::Kind::Unknown, operand});
    // Comes before the report below because it may add a problem of its own, for a display the
    // adapter does not offer.
    const AdapterClass adapter = LessonAdapter(reading, AdapterClass::EgaOrVga);
    Lesson lesson;
    TakeLessonSettings(lesson, reading, true);
    for (const SettingProblem& problem : reading.problems)
        std::cerr << "resonanz: " << SettingProblemLine(problem) << "\n";

    // Declared outside the try so that the device outlives it.
    std::optional<SdlDevice> device;
    try {
        device.emplace(adapter);
    } catch (const std::runtime_error& error) {
        std::cerr << "resonanz: " << error.what() << "\n";
        return 1;
    }
    SpeechConnection speech;
    // False too when the setting was not given.
    if (reading.settings.speech == 1) {
        std::string problem;
        speech = OpenSpeech(CurrentLanguage() == Language::English ? "en" : "de", problem);
        if (!speech)
            std::cerr << "resonanz: no speech: " << problem << " The program runs on without it.\n";
    }
    device->SetDescriptionOutputs(reading.settings.describe == 1, std::move(speech));
    std::unique_ptr<PrinterPort> printer = OpenConfiguredPrinterPort();
    SetPrinterPort(printer.get());
    const int code = RunResonanz(lesson, *device);
    // The port was lent as a raw pointer, so it is withdrawn before `printer` destroys it.
    SetPrinterPort(nullptr);
    return code;
}
