// Where the modal services put their parts on a screen of a given video mode,
// in absolute screen pixels, for scripts that click into menus, lists and
// boxes. Each call lays the part out on a private headless platform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/ModalDrawing.h"

// Title `menu` and item `item` (1-based, separators counted) of a bar built
// from `menus` in video mode `mode`.
ModalRect MenuTitleOnScreen(int mode, const std::vector<std::string>& menus, int menu);
ModalRect MenuItemOnScreen(int mode, const std::vector<std::string>& menus, int menu, int item);
// Row 0 (title) or entry 1..n of a choice list.
ModalRect ChoiceRowOnScreen(int mode, std::string_view list, int row);
// Button 1..n of an alert box with the warning icon.
ModalRect AlertButtonOnScreen(int mode, std::string_view message, std::string_view buttons,
                              int button);

// Script lines that point at or click the middle of a rectangle.
std::string MoveTo(const ModalRect& rect);
std::string ClickOn(const ModalRect& rect);
