// The language chosen at start; German until something says otherwise.
#include "texts/Language.h"

static Language gLanguage = Language::German;

void SetLanguage(Language language) { gLanguage = language; }

Language CurrentLanguage() { return gLanguage; }
