// The menu bar's texts and the dispatch of a chosen item to its command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/LessonStart.h"
#include "texts/Language.h"

// The menu list of the long (short = false) or short set: "*" dropped,
// "ende" turned into an empty text; from the text block of `language`.
std::vector<std::string> ReadMenuSet(bool shortSet, Language language = CurrentLanguage());

// The menus, numbered from 1 as on the bar.
inline constexpr int kDeskMenu = 1;
inline constexpr int kDataMenu = 2;
inline constexpr int kGraphMenu = 3;
inline constexpr int kServiceMenu = 4;

// Builds the bar and hands down the handler, bound to the lesson the
// commands work on.
void BuildMenuBar(Lesson& lesson);
void OnMenuCommand(Lesson& lesson, int title, int item);
