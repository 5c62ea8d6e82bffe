// Where the modal services place their parts on the current screen, in
// absolute screen pixels: for hit tests by tests and scripted runs that
// click into a list, a box or a menu.
#pragma once

#include <string_view>

#include "platform/widgets/ModalDrawing.h"

// Row 0 is the title row, rows 1..n the entries.
ModalRect ChoiceListRowRect(std::string_view text, int row);
// Button 1..n of the alert box that ShowAlertBox would show.
ModalRect AlertButtonRect(int icon, std::string_view message, std::string_view buttons, int button);
// Title 1..n of the current menu bar, and item 1..n of its drop-down box.
ModalRect MenuTitleRect(int menu);
ModalRect MenuItemRect(int menu, int item);
