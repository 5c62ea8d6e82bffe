#include "texts/Language.h"

namespace {

Language gLanguage = Language::German;

}  // namespace

void SetLanguage(Language language) { gLanguage = language; }

Language CurrentLanguage() { return gLanguage; }
