// The screen's place in an output; see PicturePlacement.h.
#include "platform/picture/PicturePlacement.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kAspectWidth = 4, kAspectHeight = 3;

}  // namespace

PicturePlace PlacePicture(int outputWidth, int outputHeight, int screenWidth, int screenHeight,
                          PictureScaling scaling) {
    PicturePlace place;
    if (outputWidth <= 0 || outputHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return place;
    // The largest 4:3 rectangle: as wide as the output, or as wide as its
    // height allows; the other side rounded to the nearest pixel.
    int width = int(std::min<int64_t>(outputWidth, int64_t(outputHeight) * kAspectWidth / kAspectHeight));
    int height = int(std::min<int64_t>(
        outputHeight, (int64_t(width) * kAspectHeight * 2 + kAspectWidth) / (kAspectWidth * 2)));
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (scaling == PictureScaling::WholeMultiples) {
        const int across = width / screenWidth;
        // The rows' factor that gives the nearest to 4:3 with `across`.
        const int64_t wanted = int64_t(across) * screenWidth * kAspectHeight;
        const int64_t step = int64_t(kAspectWidth) * screenHeight;
        const int down = int(std::min<int64_t>(height / screenHeight, (wanted * 2 + step) / (step * 2)));
        if (across >= 1 && down >= 1) {
            width = across * screenWidth;
            height = down * screenHeight;
        }
    }
    place.width = width;
    place.height = height;
    place.x = (outputWidth - width) / 2;
    place.y = (outputHeight - height) / 2;
    return place;
}

PictureScaling PictureScalingNamed(const char* name) {
    if (name != nullptr && std::string_view(name) == "integer") return PictureScaling::WholeMultiples;
    return PictureScaling::Sharp;
}
