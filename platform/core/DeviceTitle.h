// The title a device shows above the program (the window's title, the
// page's title): the program's name, then a notice for a few seconds, or
// otherwise the status line if the program has set one.
#pragma once

#include <string>

inline constexpr const char* kDeviceTitle = "Resonanz";
// How long a notice stands in the title.
inline constexpr double kNoticeSeconds = 4.0;

struct DeviceTitle {
    std::string notice;
    double noticeUntil = 0;  // on the device's own clock
    bool hasNotice = false;
    std::string statusLine;
    // The title as last handed to the window system or the page: setting it
    // costs a call out, so only a changed title is set.
    std::string shown = kDeviceTitle;
};

inline void ShowNotice(DeviceTitle& title, const std::string& text, double until) {
    title.notice = text;
    title.noticeUntil = until;
    title.hasNotice = true;
}

// Ends the notice once its time is over; true if the title changes. `now`
// reads the device's clock, only while a notice stands: this is asked at
// every input read, and reading the clock may cost a call out.
template <typename Now>
bool EndNoticeIfOver(DeviceTitle& title, Now now) {
    if (!title.hasNotice || now() < title.noticeUntil) return false;
    title.hasNotice = false;
    return true;
}

// The title as it should stand now, in UTF-8.
inline std::string TitleText(const DeviceTitle& title) {
    std::string text = kDeviceTitle;
    const std::string& extra = title.hasNotice ? title.notice : title.statusLine;
    if (!extra.empty()) text += " \u2013 " + extra;
    return text;
}
