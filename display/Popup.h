// The entry window, choice lists, alert boxes and the continue prompt.
#pragma once

#include <string>
#include <string_view>

#include "display/Display.h"
#include "platform/Platform.h"

// The entry window's record: the screen beneath it, empty while no window
// is open.
struct PopupRecords {
    SavedImage background;
};

// Opens the entry window over the screen, which `popup` keeps until
// ClosePopupWindow puts it back.
void OpenPopupWindow(const DisplayProfile& d, PopupRecords& popup);
void ClosePopupWindow(const DisplayProfile& d, PopupRecords& popup);
int ChoiceList(std::string_view text);
int AlertBox(int icon, std::string_view text, int defaultButton, std::string_view buttons);
void ShowAlert(std::string_view text);
// " Weiter ?" until a key or a button; then one menu poll. Returns the key
// that poll passed on (empty when none came or a menu took it). When
// `answeredBy` is given it receives the buttons whose press ended the wait
// (0 for a key): they are still down when the prompt returns.
std::string ContinuePrompt(const DisplayProfile& d, int row, int* answeredBy = nullptr);
