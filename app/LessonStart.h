// A lesson's settings put to work: taken before the program runs, reported
// when refused, and carried out where the start-up reaches them.
#pragma once

#include <string>

#include "app/Settings.h"

// Takes the settings for the next run: the language, the data file's format,
// the display, the start values, and the coupling and graph kind that follow
// the start-up screen. With `problemsInBox` the problems of the reading are
// also shown, one alert box each, before the start-up screen (the window and
// the replay tool; the page shows them beside the picture).
void TakeLessonSettings(const SettingsReading& reading, bool problemsInBox);
// Back to no settings at all.
void ClearLessonSettings();

// Called by the start-up: the alert boxes, right before the start-up screen.
void ShowLessonProblems();
// Called by the start-up after the first screens: the coupling, then the
// graph kind, as the DATEN and GRAFIK menus would set them at the first poll.
void StartLesson();

// The current parameters, display, language and graph kind as the page's
// address writes them ("screen=vga-colour&lang=de&D=1&..."), for a link that
// starts the same lesson.
std::string CurrentSettingsQuery();
