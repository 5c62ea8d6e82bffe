/*
 * Builds replay scripts as text, pairing keys with waits so that each reaches its own prompt.
 */
#include "support/ReplayScripts.h"

namespace {
constexpr int kStartupPrompts = 8;
}

std::string StartWithDefaults(const std::string& adapterAndDisplay) {
    std::string s = adapterAndDisplay;
    s += "idle\nkey Enter\n";  // title screen
    for (int i = 0; i < kStartupPrompts; ++i) s += "idle\nkey Enter\n";
    s += "idle\nkey Space\n";  // entry screen's " Weiter ?"
    s += "idle\nkey Space\n";  // information window
    return s;
}

std::string ContinueAndOpenMenu(int menu) {
    std::string s = "key Space\npolls 2\nkey F1\nidle\n";
    // The bar opens on menu 1, so menu 4 takes three presses.
    for (int m = 1; m < menu; ++m) s += "key Right\nidle\n";
    return s;
}
