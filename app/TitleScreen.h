// Title screen, information text and author box.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> gInfoText;

void ShowTitleScreen();
void ReadInfoText();
void ShowInfoWindow();
void ShowAuthorBox();
