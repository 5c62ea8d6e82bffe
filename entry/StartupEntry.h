// The start-up entry screen and the data display.
#pragma once

void StartupEntryScreen();
void ShowData();
