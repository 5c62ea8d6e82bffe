// Pieces of replay scripts that the end-to-end tests share.
#pragma once

#include <string>

// The first lines of a run on a VGA colour screen and on the 320x200
// four-colour screen of a CGA card.
inline constexpr const char* kVgaColourStart = "adapter ega-vga\nidle\nkey v\nidle\nkey c\n";
inline constexpr const char* kCga320Start = "adapter cga\nidle\nkey 3\n";

// From the display choice to the first sweep with every start value at its
// default: the title screen, Enter at each entry prompt, the entry screen's
// prompt and the information window. Ends with the key that closes the
// information window, so the first sweep starts at the next run command.
std::string StartWithDefaults(const std::string& adapterAndDisplay);

// From the sweep's " Weiter ?" prompt: answer it, let the next sweep reach a
// poll point, open the menu bar with F1 (it opens on the first menu) and go
// right to `menu`. Ends with the menu open and the program waiting in it.
std::string ContinueAndOpenMenu(int menu);
