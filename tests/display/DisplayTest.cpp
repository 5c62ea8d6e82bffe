// Scaling, text rows, colour roles and the display choice at start.
#include <ostream>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "display/Display.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/HeadlessPlatform.h"

namespace {

using K = DisplayKind;
using C = ColourMode;

// One screen size and one input n. The expected x and y are whole numbers kept as doubles: ScaleX
// is n * width / 320 and ScaleY is n * height / 200, each cut to an integer. For 640x480 and n 316
// that is 632, and 758 from 758.4.
struct ScaleCase {
    int16_t width, height, n;
    double x, y;
};

// Multiplying before dividing keeps the fraction until the single cut at the end: 158 on a
// 720-pixel width is 113760 / 320 = 355.5, so 355. Dividing first would give 0 for every n below
// 320.
TEST(Scaling, IntegerProductAndTruncatingDivision) {
    DisplayProfile display;
    const ScaleCase cases[] = {
        {640, 480, 316, 632, 758},  {320, 200, 316, 316, 316},
        {640, 480, 199, 398, 477},  // 477.6 truncated, not rounded
        {640, 350, 199, 398, 348},  {640, 200, 199, 398, 199},
        {640, 350, -1, -2, -1},     // -1.75 truncates toward zero
        {640, 480, -1, -2, -2},     {720, 348, 158, 355, 274},
        // The product does not fit 16 bits.
        {720, 348, 32767, 73725, 57014}, {640, 480, -32768, -65536, -78643},
    };
    for (const ScaleCase& c : cases) {
        // Width and height are the only profile fields set here, so the scaling has to work before
        // CompleteDisplayProfile has run.
        display.ScreenWidth = c.width;
        display.ScreenHeight = c.height;
        EXPECT_EQ(ScaleX(display, c.n), c.x) << c.width << "x" << c.height << " n " << c.n;
        EXPECT_EQ(ScaleY(display, c.n), c.y) << c.width << "x" << c.height << " n " << c.n;
        // The short forms sx and sy must agree with ScaleX and ScaleY, also for negative n and for
        // results beyond 16 bits such as -78643.
        EXPECT_EQ(sx(display, c.n), static_cast<int>(c.x));
        EXPECT_EQ(sy(display, c.n), static_cast<int>(c.y));
    }
}

// The row is multiplied by RowFactor and the fraction dropped: 1.2 * 24 = 28.8 gives row 28, and
// 1.74 * 8 = 13.92 gives 13. Rounding would put both one row lower.
TEST(Scaling, TextRowsTruncate) {
    DisplayProfile display;
    const struct {
        double factor;
        int row, expected;
    } cases[] = {{1.2, 22, 26}, {1.2, 24, 28}, {1.2, 20, 24}, {1.0, 22, 22}, {1.74, 22, 38}, {1.74, 8, 13}};
    for (const auto& c : cases) {
        display.RowFactor = c.factor;
        EXPECT_EQ(ScaledTextRow(display, c.row), c.expected) << c.factor << " row " << c.row;
    }
}

TEST(Scaling, CompletedProfileFields) {
    DisplayProfile display;
    const struct {
        int16_t width, height;
        DisplayKind kind;
        int16_t bottom, top;
    } cases[] = {
        {640, 480, DisplayKind::Vga, 477, 19},       {640, 350, DisplayKind::Ega, 348, 19},
        {640, 200, DisplayKind::TwoColour, 199, 12}, {320, 200, DisplayKind::FourColour, 199, 12},
        {720, 348, DisplayKind::TwoColour, 346, 12}, {640, 480, DisplayKind::Ega, 477, 19}};
    for (const auto& c : cases) {
        // A fresh profile for each case, so that no value completed for the previous screen can
        // satisfy the checks.
        display = DisplayProfile{};
        display.ScreenWidth = c.width;
        display.ScreenHeight = c.height;
        display.displayKind = c.kind;
        CompleteDisplayProfile(display);
        EXPECT_EQ(display.ScreenBottom, c.bottom) << c.width << "x" << c.height;
        EXPECT_EQ(display.WorkAreaTop, c.top) << c.width << "x" << c.height;
        // The height is the plain difference without an added 1: 477 - 19 = 458 on VGA.
        EXPECT_EQ(display.WorkAreaHeight, c.bottom - c.top) << c.width << "x" << c.height;
    }
}

// The colour calls act on platform state, so these tests run on the headless platform; the profile
// only tells them which table applies.
class ColourRoles : public HeadlessPlatform {
protected:
    DisplayProfile display;
};

// Foreground/background per role 1..8; -1: the background is kept.
using RolePairs = std::array<std::array<int, 2>, 8>;
// The pairs expected for one combination of display kind and colour mode. Role n is found at index
// n - 1.
struct RoleRow {
    DisplayKind kind;
    ColourMode colourMode;
    RolePairs pairs;
};

// Runs all eight roles for each combination of kind and mode. Mono replaces the table of the
// four-colour, EGA and VGA kinds with black and white pairs, while two-colour screens keep their
// own table whatever the mode.
TEST_F(ColourRoles, SchemeTableWithMonoOverride) {
    constexpr int k = -1;
    // Roles 1 to 3 set only the foreground on two-colour screens; the background in force before
    // the call must survive.
    constexpr RolePairs kTwoColour{
        {{0, k}, {1, k}, {0, k}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}};
    constexpr RolePairs kFourColour{
        {{3, 2}, {0, 2}, {2, 0}, {3, 1}, {3, 1}, {2, 3}, {0, 1}, {1, 2}}};
    constexpr RolePairs kSixteenColour{
        {{1, 3}, {15, 3}, {1, 5}, {15, 5}, {4, 15}, {1, 15}, {0, 5}, {4, 3}}};
    constexpr RolePairs kMono{
        {{0, 15}, {15, 0}, {0, 15}, {15, 0}, {15, 0}, {15, 0}, {15, 0}, {15, 0}}};
    const RoleRow rows[] = {
        {K::TwoColour, C::NotAsked, kTwoColour},
        // The override needs more than two colours.
        {K::TwoColour, C::Mono, kTwoColour},
        {K::FourColour, C::NotAsked, kFourColour},
        {K::Ega, C::Colour, kSixteenColour},
        {K::Vga, C::Colour, kSixteenColour},
        // A cancelled colour list leaves it not asked, which counts as colour.
        {K::Vga, C::NotAsked, kSixteenColour},
        {K::Vga, C::Mono, kMono},
        {K::Ega, C::Mono, kMono},
        {K::FourColour, C::Mono, kMono},
    };
    for (const RoleRow& row : rows) {
        display.displayKind = row.kind;
        display.colourMode = row.colourMode;
        for (int n = 1; n <= 8; ++n) {
            // No table holds 9 as a foreground or 6 as a background, so a role that sets nothing
            // shows up. Setting them again for each role keeps the colours of role n - 1 from
            // passing for those of role n.
            SetColours(9, 6);
            ApplyColourScheme(display, static_cast<ColourRole>(n));
            const int fg = row.pairs[n - 1][0], bg = row.pairs[n - 1][1];
            EXPECT_EQ(ForegroundColour(), fg) << "kind " << static_cast<int>(row.kind) << " mode "
                                              << static_cast<int>(row.colourMode) << " n " << n;
            // A kept background must still read 6: role 1 on a two-colour screen gives 0 on 6,
            // role 4 gives 1 on 0.
            EXPECT_EQ(BackgroundColour(), bg == k ? 6 : bg)
                << "kind " << static_cast<int>(row.kind) << " mode "
                << static_cast<int>(row.colourMode) << " n " << n;
        }
    }
}

// Roles 0 and 9 lie just beyond the valid range 1 to 8, and -1 under Mono checks that the override
// respects the range too. The TextOnly rows use valid roles, 1 and 4, and must still leave the
// colours alone.
TEST_F(ColourRoles, OutsideTheTableNothingChanges) {
    const struct {
        DisplayKind kind;
        ColourMode colourMode;
        int n;
    } cases[] = {{DisplayKind::Vga, ColourMode::Colour, 0},
                 {DisplayKind::Vga, ColourMode::Colour, 9},
                 {DisplayKind::Vga, ColourMode::Mono, -1},
                 {DisplayKind::TwoColour, ColourMode::NotAsked, 100},
                 {DisplayKind::TextOnly, ColourMode::Colour, 1},
                 {DisplayKind::TextOnly, ColourMode::Mono, 4}};
    for (const auto& c : cases) {
        display.displayKind = c.kind;
        display.colourMode = c.colourMode;
        SetColours(9, 6);
        ApplyColourScheme(display, static_cast<ColourRole>(c.n));
        EXPECT_EQ(ForegroundColour(), 9) << "kind " << static_cast<int>(c.kind) << " n " << c.n;
        EXPECT_EQ(BackgroundColour(), 6) << "kind " << static_cast<int>(c.kind) << " n " << c.n;
    }
}

// The pair is compared as returned, not reduced to the colours the screen has: FourColour still
// reports background 5, so a caller comparing it with pixels must take it modulo the colour count.
TEST_F(ColourRoles, DesktopColoursByKind) {
    const struct {
        DisplayKind kind;
        int fg, bg;
    } cases[] = {{DisplayKind::TwoColour, 1, 0},
                 {DisplayKind::FourColour, 3, 5},
                 {DisplayKind::Ega, 3, 5},
                 {DisplayKind::Vga, 3, 5}};
    for (const auto& c : cases) {
        display.displayKind = c.kind;
        const ColourPair d = DesktopColours(display);
        EXPECT_EQ(d.foreground, c.fg) << static_cast<int>(c.kind);
        EXPECT_EQ(d.background, c.bg) << static_cast<int>(c.kind);
    }
}

TEST_F(ColourRoles, CgaPaletteOnlyOnTheFourColourScreen) {
    // The video mode stays CGA 320 for the whole test while displayKind changes, so it is the kind
    // in the profile that decides whether a call takes effect.
    SetVideoMode(kModeCga320);
    const Screen& screen = *device.AttachedScreen();
    display.displayKind = DisplayKind::FourColour;
    SelectCgaPalette(display, 2);
    EXPECT_EQ(screen.cgaPalette, 0);
    SelectCgaPalette(display, 5);
    EXPECT_EQ(screen.cgaPalette, 1);
    // Puts the palette back to 0, so that a change made by one of the other kinds below would be
    // visible.
    SelectCgaPalette(display, 2);
    for (DisplayKind kind :
         {DisplayKind::TextOnly, DisplayKind::TwoColour, DisplayKind::Ega, DisplayKind::Vga}) {
        display.displayKind = kind;
        SelectCgaPalette(display, 1);
        EXPECT_EQ(screen.cgaPalette, 0) << static_cast<int>(kind);
    }
}

// SetupDisplay answered through queued keys, one entry per list shown.
struct SetupCase {
    // Also becomes the suffix of the generated test name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    AdapterClass adapter;
    // A list can take more than one key: VgaByArrows spends two arrows and Enter on the first
    // list, and "c" answers the second.
    std::vector<std::string> keys;
    int mode;
    DisplayKind kind;
    ColourMode colourMode;
    // The width ratio is the pixel width over 320, so 720 gives 2.25. The row factor is the one
    // ScaledTextRow multiplies by.
    double rowFactor, widthRatio;
    int paper0, paper1;
    // Bottom follows the height of the video mode, even where the kind differs: a cancelled
    // adapter list gives kind Ega but 477, from 480 lines.
    int16_t bottom, workTop;
};
// Names the case in test listings and failure messages.
void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name << " (mode " << c.mode << ", display kind " << static_cast<int>(c.kind)
        << ", colour mode " << static_cast<int>(c.colourMode) << ")";
}

// There is no SetUp because the adapter must be chosen before StartPlatform, and it comes from the
// case. TearDown stops the platform even after a failed ASSERT, while the device member still
// exists.
class DisplaySetup : public ::testing::TestWithParam<SetupCase> {
protected:
    DisplayProfile display;
    void TearDown() override { StopPlatform(); }
    HeadlessDevice device;
};

TEST_P(DisplaySetup, ListsAnsweredGiveTheProfile) {
    const SetupCase& c = GetParam();
    device.SetAdapter(c.adapter);
    StartPlatform(device);
    // SetupDisplay takes its answers during the call, so all of them must be queued beforehand, in
    // the order the lists appear.
    for (const std::string& key : c.keys) device.QueueKey(key);
    ASSERT_TRUE(SetupDisplay(display, ScreenChoice::Ask));
    // Every answer was taken by a list, and no list waited for more.
    EXPECT_FALSE(device.EventsPending());
    EXPECT_EQ(CurrentVideoMode(), c.mode);
    EXPECT_EQ(display.adapterClass, c.adapter);
    EXPECT_EQ(display.displayKind, c.kind);
    EXPECT_EQ(display.colourMode, c.colourMode);
    // Checked against the platform's own size, so the profile has to match the mode really set and
    // not just the chosen kind.
    EXPECT_EQ(display.ScreenWidth, ScreenPixelWidth());
    EXPECT_EQ(display.ScreenHeight, ScreenPixelHeight());
    EXPECT_DOUBLE_EQ(display.RowFactor, c.rowFactor);
    EXPECT_DOUBLE_EQ(display.WidthRatio, c.widthRatio);
    EXPECT_EQ(display.PaperColours[0], c.paper0);
    EXPECT_EQ(display.PaperColours[1], c.paper1);
    EXPECT_EQ(display.ScreenBottom, c.bottom);
    EXPECT_EQ(display.WorkAreaTop, c.workTop);
    // Colour role 1 is in force afterwards.
    const int fg = ForegroundColour();
    // Applying role 1 once more must not change the foreground, which shows that it was already
    // set.
    ApplyColourScheme(display, ColourRole::Curve);
    EXPECT_EQ(ForegroundColour(), fg);
}

const std::string kEsc = kKeyEsc;
using A = AdapterClass;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryAdapter, DisplaySetup,
    ::testing::Values(
        SetupCase{"VgaColour", A::EgaOrVga, {"v", "c"}, kModeVga,
                  K::Vga, C::Colour, 1.2, 2.0, 3, 5, 477, 19},
        SetupCase{"VgaByArrows", A::EgaOrVga, {kKeyDown, kKeyDown, kKeyEnter, "c"}, kModeVga,
                  K::Vga, C::Colour, 1.2, 2.0, 3, 5, 477, 19},
        SetupCase{"VgaMono", A::EgaOrVga, {"v", "m"}, kModeVga,
                  K::Vga, C::Mono, 1.2, 2.0, 3, 5, 477, 19},
        SetupCase{"EgaColour", A::EgaOrVga, {"e", "c"}, kModeEga,
                  K::Ega, C::Colour, 1.0, 2.0, 3, 5, 348, 19},
        SetupCase{"EgaMono", A::EgaOrVga, {"E", "M"}, kModeEga,
                  K::Ega, C::Mono, 1.0, 2.0, 3, 5, 348, 19},
        // CGA on the EGA/VGA card: two colours ask no colour question.
        SetupCase{"CgaTwoColourViaVga", A::EgaOrVga, {"c", "6"}, kModeCga640,
                  K::TwoColour, C::NotAsked, 1.0, 2.0, 0, 0, 199, 12},
        SetupCase{"CgaFourColourViaVga", A::EgaOrVga, {"c", "3", "m"}, kModeCga320,
                  K::FourColour, C::Mono, 1.0, 1.0, 2, 2, 199, 12},
        SetupCase{"CgaTwoColour", A::Cga, {"6"}, kModeCga640,
                  K::TwoColour, C::NotAsked, 1.0, 2.0, 0, 0, 199, 12},
        SetupCase{"CgaFourColour", A::Cga, {"3"}, kModeCga320,
                  K::FourColour, C::NotAsked, 1.0, 1.0, 2, 2, 199, 12},
        SetupCase{"Hercules", A::Hercules, {}, kModeHercules,
                  K::TwoColour, C::NotAsked, 1.74, 2.25, 0, 0, 346, 12},
        // Cancelled lists are not repeated.
        SetupCase{"AdapterListCancelled", A::EgaOrVga, {kEsc, "c"}, kModeVga,
                  K::Ega, C::Colour, 1.0, 2.0, 3, 5, 477, 19},
        SetupCase{"BothListsCancelled", A::EgaOrVga, {kEsc, kEsc}, kModeVga,
                  K::Ega, C::NotAsked, 1.0, 2.0, 3, 5, 477, 19},
        SetupCase{"ResolutionCancelledOnVga", A::EgaOrVga, {"c", kEsc, "c"}, kModeVga,
                  K::Ega, C::Colour, 1.0, 2.0, 3, 5, 477, 19},
        SetupCase{"ResolutionCancelledOnCga", A::Cga, {kEsc}, kModeCga640,
                  K::TwoColour, C::NotAsked, 1.0, 2.0, 0, 0, 199, 12}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(DisplaySetupMonochrome, TextAdapterCannotShowTheProgram) {
    DisplayProfile display;
    // The adapter is given at construction and no key is queued: SetupDisplay has to refuse this
    // adapter by returning false, without needing an answer from the user.
    HeadlessDevice device(AdapterClass::MonochromeText);
    StartPlatform(device);
    EXPECT_FALSE(SetupDisplay(display, ScreenChoice::Ask));
    EXPECT_FALSE(device.EventsPending());
    // There is no fixture here to stop the platform. The checks above are EXPECTs, so a failed one
    // still reaches this call.
    StopPlatform();
}

}  // namespace
