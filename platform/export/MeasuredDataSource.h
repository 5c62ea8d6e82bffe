// The program's measured data, as the platform's saving keys and downloads ask
// for it.
#pragma once

#include <functional>
#include <string>

// The program hands down, once at start-up, how to build the text of its
// measured data (a CSV file). The window's Ctrl+S, the replay tool's `data`
// command and the browser page's download ask for it; the program itself
// never does, and never sees those keys.
void SetMeasuredDataSource(std::function<std::string()> source);
