// The program's measured data, as the platform's saving keys and downloads ask
// for it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The program hands down, once at start-up, how to build the text of its
// measured data (a CSV file). The window's Ctrl+S, the replay tool's `data`
// command and the browser page's download ask for it; the program itself
// never does, and never sees those keys.
void SetMeasuredDataSource(std::function<std::string()> source);
// And which measured point of the resonance curve is its latest: a number
// that grows with every point measured, 0 while the curve has none. The
// page asks before it is left while that point is in no file it saved.
void SetLatestPointSource(std::function<std::size_t()> source);
