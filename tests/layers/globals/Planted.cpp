// A layer file with every kind of variable the check looks at: four that
// outlive a call and must be found, and read-only tables that must not.
#include <array>

int gPlantedCount = 0;       // zero at start: .bss
double gPlantedStart = 1.5;  // a start value: .data
const char* gPlantedLabel = "label";  // a pointer with a start value: .data.rel.local

int NextTicket() {
    static int ticket = 0;  // a function's static outlives the call too
    return ++ticket;
}

namespace {
constexpr std::array<const char*, 2> kNames{"first", "second"};
constexpr std::array<int, 3> kSizes{1, 2, 3};
}  // namespace

const char* PlantedLabel() { return gPlantedLabel; }
const char* PlantedName(int i) {
    return kNames[static_cast<unsigned>(i) % kNames.size()];
}
int PlantedSize(int i) {
    return kSizes[static_cast<unsigned>(i) % kSizes.size()];
}
