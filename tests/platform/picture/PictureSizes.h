// The outputs classrooms have (monitors, projectors, a portrait tablet, a
// small window) and the video modes' screens, which the placement and the
// scaler are both tried on.
#pragma once

#include <string>

struct Size {
    int width, height;
};
inline constexpr Size kOutputs[] = {{640, 480},   {800, 600},  {1024, 768},
                                    {1280, 800},  {1366, 768}, {1920, 1080},
                                    {3840, 2160}, {768, 1024}, {400, 300}};
inline constexpr Size kModes[] = {{640, 480}, {640, 350}, {640, 200}, {320, 200}, {720, 348}};

// "640x350 in 1024x768", for the message of a failed check.
inline std::string Name(Size output, Size mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + " in " +
           std::to_string(output.width) + "x" + std::to_string(output.height);
}
