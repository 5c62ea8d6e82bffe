// The start-up entry screen and the data display.
#pragma once

#include <string>

void StartupEntryScreen();
void ShowData();

// The eleven lines of the data box, each ending with the line separator "|";
// every value rounded to thousandths.
std::string DataBoxText();
