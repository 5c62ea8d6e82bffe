// Where the screen stands in an output (a window, a full screen, a canvas in
// device pixels): the largest 4:3 rectangle that fits, centred, as on a
// monitor of the time, whatever the mode's own pixel shape.
//
// With whole multiples chosen instead, every screen pixel becomes a block of
// whole output pixels (square pixels only, no mixed edges): the largest
// whole factor across that fits the 4:3 rectangle, and the whole factor down
// that comes nearest to 4:3 with it. An output smaller than the screen gets
// the 4:3 rectangle all the same.
#pragma once

enum class PictureScaling { Sharp, WholeMultiples };

struct PicturePlace {
    int x = 0, y = 0, width = 0, height = 0;  // output pixels

    bool operator==(const PicturePlace&) const = default;
};

// All zero when the output or the screen has no pixels.
PicturePlace PlacePicture(int outputWidth, int outputHeight, int screenWidth, int screenHeight,
                          PictureScaling scaling);

// The scaling a setting names: "integer" for whole multiples, anything else
// (nothing, "sharp") the sharp scaling to the full 4:3 rectangle.
PictureScaling PictureScalingNamed(const char* name);
