// The modal services on top of the core: the menu bar, choice lists, alert
// boxes and the line input. Built from the core's drawing and input alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- line input

// Edited line at the cursor: typed characters cover what stands there,
// Backspace deletes, Esc clears what was typed, Enter ends; at most 255
// characters. Returns code page 437 bytes. A default shown in the
// `defaultCells` cells from cell `defaultFrom` after the cursor goes as a
// whole once the typed text reaches it, and comes back when it is deleted
// again: the field never shows typed text with the rest of the default.
std::string InputLine(int defaultFrom = 0, int defaultCells = 0);

// ---------------------------------------------------------------- menu bar, lists, boxes

// Menu bar from the text list: per menu the title, the items, one empty text;
// a second empty text ends the bar. "_" marks the hot key.
void MenuBarBuild(const std::vector<std::string>& texts);
void MenuBarSetHandler(std::function<void(int title, int item)> handler);
// One look at keyboard and mouse; a completed choice calls the handler.
// Returns the key that the poll took and did not use (every key but F1),
// empty if none.
std::string MenuBarPoll();
void MenuBarRemove();
bool MenuBarExists();
int MenuBarHeight();  // CharHeight() + 4 once built, else 0

// "title|entry|entry..." centred on the screen -> 1..n, 0 or -2.
int ShowChoiceList(std::string_view text);
// Message lines separated by "|", buttons separated by "|" -> 1..n, or 0 for Esc.
int ShowAlertBox(int icon, std::string_view message, int defaultButton, std::string_view buttons);
