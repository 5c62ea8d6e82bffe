#pragma once

// The language of the screen texts, chosen at start.
enum class Language { German, English };

void SetLanguage(Language language);
Language CurrentLanguage();
