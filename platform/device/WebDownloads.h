// Saving from the page, outside the program's own course (the window's
// Ctrl+S and F12): the measured data as messdaten-001.csv, ... and the screen
// as bildschirm-001.png, ... offered as downloads, counted from 1 each time
// the page is opened. The page title names the file for a few seconds.
#pragma once

void OfferMeasuredData();
void OfferScreenPicture();
