// Saving what the program shows and has measured, at the user's request and
// outside the program's own course: the window's Ctrl+S and F12, the replay
// tool's `data` command and the browser page's download call these. The
// program only hands down the text of its data (SetMeasuredDataSource in
// Platform.h); it never sees a key of these, nor a file name.
#pragma once

#include <cstddef>
#include <string>

// The text the program handed down for its measured data, built now; "" if
// the program has given none yet. It needs no files: a device that offers
// the data as a download (the browser page) uses only this.
std::string MeasuredDataText();
// The latest measured point as the program handed it down (0: none, or no
// source given).
std::size_t LatestMeasuredPoint();

// messdaten-NNN.csv (data-NNN.csv with English screens) beside the printer's
// pages (NumberedFiles.h). The
// window title says for a few seconds what was written; returns the path, or
// "" when nothing could be written.
std::string SaveMeasuredData();

// bildschirm-NNN.png (screen-NNN.png) there: the screen as an indexed PNG, the same bytes a
// replay snapshot writes (without the mouse cursor, which is never part of
// the screen). Same notice and result.
std::string SaveScreenPicture();
