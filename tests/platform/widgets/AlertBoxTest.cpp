/*
 * Drives the modal alert box with queued keys and mouse events on a headless device and checks the
 * number ShowAlertBox returns: buttons count from 1, Esc gives 0. Input must be waiting before the
 * call, because the box keeps control until it is answered. The AlertBox tests compare results,
 * leftover input and the framebuffer before and after, while AlertBoxLook feeds one step per wait
 * and probes the pictures kept from those waits. AlertButtonRect needs the same icon, message and
 * buttons as the box itself, or clicks and probes land elsewhere.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModalTestSupport.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"

namespace {

const std::string kMessage = "Druckerproblem !|Wiederholen ?";

struct AlertCase {
    const char* name;
    int defaultButton;
    std::function<void(HeadlessDevice&)> input;
    int expected;
};

class AlertBox : public HeadlessPlatform {};

TEST_F(AlertBox, ResultsOfKeysAndClicks) {
    // The bar separates the labels and the underscore marks a hot key: "s" answers 3, while "n"
    // and "j" do nothing because NEIN and JA carry no underscore.
    const std::string buttons = "JA |NEIN|_Später";
    // The sequence is captured by value, since the parameter is gone by the time a case runs the
    // returned function.
    auto keys = [](std::vector<std::string> sequence) {
        return [sequence](HeadlessDevice& d) {
            for (const std::string& k : sequence) d.QueueKey(k);
        };
    };
    // The rectangle is worked out when the case runs, not when the table is built.
    auto click = [buttons](int button, int mouseButtons) {
        return [buttons, button, mouseButtons](HeadlessDevice& d) {
            const ModalRect r = AlertButtonRect(1, kMessage, buttons, button);
            d.QueueClick(MidX(r), MidY(r), mouseButtons);
        };
    };
    // Arrow keys step round the three buttons: from 2, Right goes to 3 and then to 1; from 1, Left
    // goes to 3.
    const std::vector<AlertCase> cases = {
        {"Enter takes the default", 1, keys({kKeyEnter}), 1},
        {"another default", 2, keys({kKeyEnter}), 2},
        {"Right moves on", 1, keys({kKeyRight, kKeyEnter}), 2},
        {"Right wraps", 2, keys({kKeyRight, kKeyRight, kKeyEnter}), 1},
        {"Left wraps", 1, keys({kKeyLeft, kKeyEnter}), 3},
        {"Left moves back", 3, keys({kKeyLeft, kKeyEnter}), 2},
        {"Esc", 1, keys({kKeyRight, kKeyEsc}), 0},
        {"hot key", 1, keys({"s"}), 3},
        {"letters without hot key do nothing", 1, keys({"n", "j", kKeyEnter}), 1},
        {"Up and Down do nothing", 1, keys({kKeyDown, kKeyUp, kKeyEnter}), 1},
        {"left click on a button", 1, click(2, kButtonLeft), 2},
        {"right click does nothing", 1,
         [click](HeadlessDevice& d) {
             // Had the right click counted, the answer would be 3; Enter then takes the default,
             // 1.
             click(3, kButtonRight)(d);
             d.QueueKey(kKeyEnter);
         },
         1},
        {"click beside the buttons does nothing", 2,
         [](HeadlessDevice& d) {
             d.QueueClick(2, 2);
             d.QueueKey(kKeyEnter);
         },
         2},
        {"a default out of range highlights the first", 7, keys({kKeyEnter}), 1},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.input(device);
        EXPECT_EQ(ShowAlertBox(1, kMessage, c.defaultButton, buttons), c.expected);
        // A leftover key would answer the next case's box.
        EXPECT_EQ(PollKey(), "") << "input left over";
    }
}

TEST_F(AlertBox, SingleButtonWrapsOntoItself) {
    device.QueueKey(kKeyRight);
    device.QueueKey(kKeyLeft);
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(
        ShowAlertBox(
            1, "Bildausschnitt: |Mit Maustaste linke obere Ecke |markieren. Dann rechte untere !",
            1, "OK"),
        1);
}

TEST_F(AlertBox, ClickWaitsForTheRelease) {
    const ModalRect ok = AlertButtonRect(1, "x", "OK", 1);
    device.QueueMove(MidX(ok), MidY(ok));
    device.QueueButtons(kButtonLeft);
    // With the release missing the box is still waiting when the queue runs dry, and that wait
    // throws.
    EXPECT_THROW(ShowAlertBox(1, "x", 1, "OK"), InputExhausted);
}

// The region selection ends with left and right down; a printer failure
// brings the box up at once, with the pointer perhaps on a button. Those
// held buttons must not answer the box.
TEST_F(AlertBox, ButtonsHeldBeforeTheBoxOpensAreNoClick) {
    const std::string buttons = "JA |NEIN";
    const ModalRect no = AlertButtonRect(1, kMessage, buttons, 2);
    device.QueueMove(MidX(no), MidY(no));
    device.QueueButtons(kButtonLeft | kButtonRight);
    // Reading the mouse takes the queued press in, so the buttons are down before the box opens.
    ASSERT_EQ(ReadMouse().buttons, kButtonLeft | kButtonRight);
    device.QueueKey(kKeyEnter);
    // The pointer rests on NEIN, so a held button taken as a click would give 2 instead of Enter's
    // 1.
    EXPECT_EQ(ShowAlertBox(1, kMessage, 1, buttons), 1);

    // Released and clicked again on NEIN: now it is a choice.
    device.QueueButtons(0);
    device.QueueClick(MidX(no), MidY(no));
    EXPECT_EQ(ShowAlertBox(1, kMessage, 1, buttons), 2);
    // The box also consumes the release of the click that answered it.
    EXPECT_EQ(ReadMouse().buttons, 0);
}

TEST_F(AlertBox, RestoresTheScreen) {
    // A patterned background makes any pixel that is not put back show up in the comparison.
    PaintStripes();
    const std::vector<uint8_t> before = Framebuffer(device);
    device.QueueKey(kKeyRight);
    device.QueueKey(kKeyEnter);
    EXPECT_EQ(ShowAlertBox(1, "  Programmautor:| |Zeile eins   |Zeile zwei   |", 1, "JA |NEIN"), 2);
    EXPECT_EQ(Framebuffer(device), before);

    // A tall box on the smallest screen.
    SetVideoMode(kModeCga640);
    PaintStripes();
    const std::vector<uint8_t> small = Framebuffer(device);
    device.QueueKey(kKeyEsc);
    std::string many;
    for (int i = 0; i < 30; ++i) many += "Zeile|";
    EXPECT_EQ(ShowAlertBox(1, many, 1, "OK"), 0);
    EXPECT_EQ(Framebuffer(device), small);
}

class AlertBoxLook : public PeekingPlatform {};

TEST_F(AlertBoxLook, DefaultMarkedAndHighlightInverted) {
    const std::string buttons = "JA |NEIN";
    const ModalRect ja = AlertButtonRect(1, kMessage, buttons, 1);
    const ModalRect nein = AlertButtonRect(1, kMessage, buttons, 2);
    // Picture 0 is the box as it opened, picture 1 the box after Right.
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyRight); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEsc); });
    EXPECT_EQ(ShowAlertBox(1, kMessage, 1, buttons), 0);
    ASSERT_GE(device.peeks.size(), 2u);

    // Two pixels in from the frame: the default button's second frame.
    EXPECT_EQ(PeekPixel(1, ja.x + 2, MidY(ja)), 0) << "default marked";
    EXPECT_EQ(PeekPixel(1, nein.x + 2, MidY(nein)), 0) << "highlighted NEIN is inverted";
    // JA is highlighted here, so NEIN shows plain paper, colour 15, where a second frame would be
    // ink, colour 0.
    EXPECT_EQ(PeekPixel(0, nein.x + 2, MidY(nein)), 15) << "NEIN neither default nor highlighted";
    // Four pixels in lies beside the label: ink only when inverted.
    EXPECT_EQ(PeekPixel(0, ja.x + 4, MidY(ja)), 0) << "the default starts highlighted";
    EXPECT_EQ(PeekPixel(1, ja.x + 4, MidY(ja)), 15) << "Right took the highlight away";
    EXPECT_EQ(PeekPixel(1, nein.x + 4, MidY(nein)), 0);
}

TEST_F(AlertBoxLook, WarningIconOnlyForIconOne) {
    // Ink above the button row: frame, text, and for icon 1 the filled
    // triangle beside the text.
    auto inkAboveButtons = [this](int icon) {
        const ModalRect ok = AlertButtonRect(icon, "Text", "OK", 1);
        // Without clearing, picture 0 would still be that of the previous box.
        device.peeks.clear();
        device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEnter); });
        EXPECT_EQ(ShowAlertBox(icon, "Text", 1, "OK"), 1);
        int ink = 0;
        for (int y = 0; y < ok.y - 2; ++y) {
            for (int x = 0; x < ScreenPixelWidth(); ++x) ink += PeekPixel(0, x, y) == 0;
        }
        return ink;
    };
    PaintStripes();  // no colour 0 on the screen outside the box
    // Frame and text appear in both counts, so the difference is the icon's own ink.
    EXPECT_GT(inkAboveButtons(1), inkAboveButtons(0) + 300);
}

}  // namespace
