// The lines of the screen's description: what the program shows or asks, said
// as text in the language of the screens, from the same texts and values it
// draws. Each moment that a user must read or answer calls one of these; they
// build the line and hand it to Describe (the core's), which the device turns
// into a log, a live region, speech or standard output. The readouts have
// their own pace and are the core's (DescribeReadouts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/TextId.h"

// The text of `id` with "{1}", "{2}", ... replaced by `values`.
std::string FillText(TextId id, const std::vector<std::string>& values);
// A text as it reads aloud: hot-key marks ("_") and the menus' "│" dropped,
// runs of blanks made one, blanks at both ends cut.
std::string SpokenText(std::string_view utf8);

// A choice list "title|entry|entry..." as it opens.
void DescribeChoiceList(std::string_view text);
// The entry, item or button a highlight moved to (UTF-8 or as drawn).
void DescribeHighlight(std::string_view utf8);
// A drop-down menu opened: its title and its items, separators left out.
void DescribeMenu(std::string_view title, const std::vector<std::string>& items);
// An alert box: message lines and buttons, both separated by "|".
void DescribeAlert(std::string_view message, std::string_view buttons);
// A number entry: the prompt with its unit, and the default.
void DescribePrompt(std::string_view prompt, std::string_view defaultText);
// What the entry took on Enter: the typed text, or the default when nothing
// was typed.
void DescribeEntered(std::string_view typed, std::string_view defaultText);
// Lines of plain text (the title screen, the information, a hint), joined.
void DescribeTexts(const std::vector<std::string>& texts);
// The start of a sweep in the graph kind named.
void DescribeSweepStart(std::string_view kindName);
// One point of the resonance curve: the exciter readout and the amplitude.
void DescribeResonancePoint(std::string_view exciterReadout, double amplitude);
