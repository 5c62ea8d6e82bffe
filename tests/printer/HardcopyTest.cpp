/*
 * Runs the hardcopy command from its dialogs to the bytes at the printer and checks those bytes
 * against hand-worked examples and against the screen. A test queues the answers in the order the
 * command asks for them (printer, density, region, then any failure box) and calls Hardcopy.
 * StagesLeft() == 0 afterwards shows that each queued answer was used. The output is either parsed
 * into passes or drawn on a virtual page and compared pixel by pixel. The chosen density stays in
 * `printer` from one hardcopy to the next, so the order of calls within a test matters.
 */
#include <ostream>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PrinterFixture.h"
#include "platform/widgets/ModalLayout.h"
#include "platform/printerport/PrintedPage.h"

namespace {

constexpr int kPaper = 3;  // a paper colour on VGA
constexpr int kInk = 0;
constexpr int kFrame = 7;

// Paper everywhere, ink on every third row: each printed row can be told
// from the bits of the pass that holds it.
void DrawStripes() {
    // With both colours set to paper the fill comes out solid, whatever the pattern.
    SetColours(kPaper, kPaper);
    SetFillPattern(8);
    FillBox(0, 0, 639, 479);
    SetColours(kInk, kPaper);
    // Three does not divide 8, so neighbouring 8-row passes differ: pass 5 starts at row 40, one
    // row after a stripe, and pass 6 at row 48, on a stripe. A pass printed in the wrong place
    // therefore shows.
    for (int y = 0; y < 480; y += 3) DrawLine(0, y, 639, y);
}

struct WorkedExample {
    const char* name;
    int pins;
    int item;  // density list item; 0: Esc (nothing chosen)
    Region region;
    // `start` is the position of the first picture byte, counted from 1, and `idx` the number of
    // data bytes in a pass with the closing 0. For 24x180, 670 blank columns of 3 bytes give start
    // 2011, and 2010 + 100 * 3 + 1 = 2311. `n` counts whole columns: 2311 / 3 = 770.
    int m, start, idx, n, firstPass, lastPass;
    // Passes begin at multiples of their height, so more than the region is printed. In the 24x180
    // case rows 40 to 89 begin with pass 1 at row 24. The last pass starts at row 96, already
    // below the region, and is filled for 89 mod 24 = 17 rows more, through row 113.
    int fromRow, toRow;  // rows covered
};

class HardcopyExamples : public PrinterFixture {};

TEST_F(HardcopyExamples, BytesMarginPassesAndRowsOfEachExample) {
    const WorkedExample cases[] = {
        {"8x60", 8, 2, {200, 40, 299, 89}, 0, 191, 291, 291, 5, 11, 40, 95},
        {"24x180", 24, 11, {200, 40, 299, 89}, 39, 2011, 2311, 770, 1, 4, 24, 113},
        {"8-pin rows 20 to 100", 8, 2, {200, 20, 299, 100}, 0, 191, 291, 291, 2, 13, 16, 108},
        {"640 pixels at 60 dpi", 8, 2, {0, 40, 639, 89}, 0, 1, 641, 641, 5, 11, 40, 95},
        {"Esc before the first hardcopy", 8, 0, {200, 40, 299, 89}, 0, 1, 101, 101, 5, 11, 40, 95},
    };
    for (const WorkedExample& c : cases) {
        SCOPED_TRACE(c.name);
        // The density outlives a hardcopy. Without this reset the Esc case would print with
        // whatever the case before it had chosen.
        printer.density = HardcopyDensity{};
        device.Printer().bytes.clear();
        DrawStripes();
        QueuePrinter(c.pins);
        if (c.item == 0)
            device.ThenKeys({kKeyEsc});
        else
            QueueDensity(c.item);
        const Region& r = c.region;
        QueueRegion(r.x1, r.y1, r.x2, r.y2);
        Hardcopy(printer, display);
        EXPECT_EQ(device.StagesLeft(), 0u);

        ParsedPrintout out = ParsePrintout(device.Printer().bytes);
        ASSERT_TRUE(out.ok) << out.problem;
        // A pass is 24 dots high only if both the printer and the mode allow it. A 24-pin printer
        // with a mode below 32 still prints 8 rows a pass.
        const int P = c.pins == 24 && c.m >= 32 ? 24 : 8;
        ASSERT_EQ(int(out.passes.size()), c.lastPass - c.firstPass + 1);
        for (size_t i = 0; i < out.passes.size(); ++i) {
            const PrintedPass& pass = out.passes[i];
            SCOPED_TRACE(testing::Message() << "pass " << c.firstPass + int(i));
            EXPECT_EQ(pass.m, c.m);
            EXPECT_EQ(pass.n, c.n);
            ASSERT_EQ(int(pass.data.size()), c.idx);
            EXPECT_TRUE(std::all_of(pass.data.begin(), pass.data.begin() + (c.start - 1),
                                    [](uint8_t v) { return v == 0; }))
                << "margin";
            EXPECT_EQ(pass.data.back(), 0) << "closing 0 byte";
            const int K = P / 8;
            const int top = P * (c.firstPass + int(i));
            for (int x = r.x1; x <= r.x2; ++x) {
                for (int bit = 0; bit < P; ++bit) {
                    const int row = top + bit;
                    // Each column takes K bytes from top to bottom, with the highest bit
                    // uppermost. In the 24x180 case x = 201, row 41 lies in pass 1 (top 24) at bit
                    // 17: byte 2010 + 1 * 3 + 2 = 2015, mask 0x40.
                    const size_t at = size_t(c.start - 1 + (x - r.x1) * K + bit / 8);
                    const bool dot = (pass.data[at] & (0x80 >> (bit % 8))) != 0;
                    // DrawStripes draws no frame, so these dots come from the hardcopy itself: the
                    // region's outline is printed as ink. Rows above and below the region carry
                    // stripes only.
                    const bool onFrame =
                        row >= r.y1 && row <= r.y2 && (x == r.x1 || x == r.x2 || row == r.y1 || row == r.y2);
                    const bool inked = row % 3 == 0 || onFrame;
                    const bool expected = row >= c.fromRow && row <= c.toRow && inked;
                    ASSERT_EQ(dot, expected) << "x " << x << " row " << row;
                }
            }
        }
    }
}

TEST_F(HardcopyExamples, RowsBelowTheScreenPrintBlank) {
    FillScreen(kInk);
    QueuePrinter(24);
    QueueDensity(11);
    QueueRegion(10, 470, 20, 479);
    Hardcopy(printer, display);
    ParsedPrintout out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    // Passes 19 (rows 456-479) and 20 (rows 480-503, all off the screen).
    ASSERT_EQ(out.passes.size(), 2u);
    const auto& last = out.passes[1].data;
    EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](uint8_t v) { return v == 0; }));
    const auto& first = out.passes[0].data;
    // Eleven columns of three bytes, all ink. Margin and closing byte are 0 and do not count.
    EXPECT_EQ(std::count(first.begin(), first.end(), 0xFF), 3 * 11);
}

// A line longer than the buffer cannot come from the screen, but must still
// stay inside the buffer: filling stops at its end.
TEST_F(HardcopyExamples, OverlongLineStopsAtTheEndOfTheBuffer) {
    FillScreen(kInk);
    struct Case {
        int32_t m, d, x2, P;
    };
    // The widths are 10000 columns of 3 bytes, 20001 of 1 byte and 12960 of 1 byte. The last is
    // the edge case: its columns alone equal the 12 960 bytes that may go out, which leaves no
    // room for the closing 0.
    for (Case c : {Case{39, 180, 9999, 24}, Case{0, 60, 20000, 8}, Case{3, 240, 12959, 8}}) {
        SCOPED_TRACE(c.m);
        printer.printout = ComputePrintoutGeometry(Region{0, 0, c.x2, c.P - 1}, c.m, c.d);
        const int32_t idx = BuildPrinterLine(printer, display, 0, c.P - 1);
        // As many whole columns as fit: at most 12 960 bytes go out.
        EXPECT_LE(idx, kLineBufferLast);
        // The line may fall short by less than one column, so filling stops only when another K
        // bytes no longer fit.
        EXPECT_GT(idx, kLineBufferLast - printer.printout.K);
        EXPECT_EQ(printer.lineBuffer[kLineBufferLast], 0);
        EXPECT_EQ(printer.lineBuffer[printer.printout.start], 0xFF);  // column 0 is on the screen
    }
}

// ---------------------------------------------------------------- the lists

class HardcopyLists : public PrinterFixture {};

TEST_F(HardcopyLists, EightPinPrinterRefusesTwentyFourPinDensities) {
    DrawStripes();
    QueuePrinter(8);
    // The refused items bring the density list back without asking for the printer again, so three
    // density answers follow one printer answer.
    QueueDensity(8);   // 24x60: the list comes again
    QueueDensity(12);  // 24x360: again
    QueueDensity(3);   // 8x80
    QueueRegion(10, 10, 20, 20);
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    ParsedPrintout out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    // The mode byte of item 3. Had a refused item been taken, it would differ.
    EXPECT_EQ(out.passes[0].m, 4);

    // A 24-pin printer takes every item, 24x360 included.
    device.Printer().bytes.clear();
    QueuePrinter(24);
    QueueDensity(12);
    QueueRegion(10, 10, 20, 20);
    Hardcopy(printer, display);
    out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    EXPECT_EQ(out.passes[0].m, 40);
    EXPECT_EQ(printer.density.d, 360);
}

TEST_F(HardcopyLists, CancelSendsNothingAndTheNextHardcopyWorks) {
    DrawStripes();
    device.ThenKeys({kKeyEsc});  // the printer list cancelled
    Hardcopy(printer, display);
    QueuePrinter(8);
    // Item 1 of the list cancels, unlike Esc in the same list, which goes on with the density in
    // force.
    QueueDensity(1);  // Abbruch
    Hardcopy(printer, display);
    EXPECT_TRUE(device.Printer().bytes.empty());
    EXPECT_EQ(device.StagesLeft(), 0u);

    QueuePrinter(8);
    QueueDensity(4);  // 8x90
    QueueRegion(10, 10, 20, 20);
    Hardcopy(printer, display);
    ParsedPrintout out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    EXPECT_EQ(out.passes[0].m, 6);

    // Esc in the density list keeps 8x90.
    device.Printer().bytes.clear();
    // Changing to a 24-pin printer does not change the kept density, so the mode stays that of
    // 8x90.
    QueuePrinter(24);
    device.ThenKeys({kKeyEsc});
    QueueRegion(10, 10, 20, 20);
    Hardcopy(printer, display);
    out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    EXPECT_EQ(out.passes[0].m, 6);
    // L = 719, region 11 wide: start = (709 div 2) + 1.
    EXPECT_EQ(out.passes[0].n, 355 + 11);
}

// ---------------------------------------------------------------- failures

class HardcopyFailures : public PrinterFixture {
protected:
    // The printer and density answers are queued once for the whole test. A repeat after a failure
    // therefore has to ask for the region only, or the queued answers would no longer match.
    void SetUp() override {
        PrinterFixture::SetUp();
        DrawStripes();
        QueuePrinter(8);
        QueueDensity(2);
    }
};

TEST_F(HardcopyFailures, YesRepeatsTheWholeStreamFromItsFirstByte) {
    // The printer takes 100 bytes and then fails. The answer below also sets the limit to -1,
    // which lifts it.
    device.Printer().failAfter = 100;
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(true, -1);  // the printer works again
    QueueRegion(200, 40, 299, 89);
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    const auto& bytes = device.Printer().bytes;
    ASSERT_GT(bytes.size(), 200u);
    // The 100 bytes of the broken attempt stay in front, so the complete printout is parsed from
    // offset 100. Its first 100 bytes must repeat the earlier ones.
    ParsedPrintout repeated = ParsePrintout(bytes, 100);
    ASSERT_TRUE(repeated.ok) << repeated.problem;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 100, bytes.begin() + 100));
    // The failed job is ended as well as the repeated one.
    EXPECT_EQ(device.Printer().jobsEnded, 2);
}

TEST_F(HardcopyFailures, NoEndsTheCommand) {
    device.Printer().failAfter = 100;
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(false);
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(device.Printer().bytes.size(), 100u);
    EXPECT_EQ(device.Printer().jobsEnded, 1);
}

TEST_F(HardcopyFailures, EveryFurtherFailureAsksAgain) {
    device.Printer().failAfter = 100;
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(true);  // still broken
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(true);
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(false);
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    // Only the first attempt got bytes through. The two repeats failed at their start, yet each
    // still ended its job.
    EXPECT_EQ(device.Printer().bytes.size(), 100u);
    EXPECT_EQ(device.Printer().jobsEnded, 3);
}

// The selection ends with left and right down, and a printer that fails at
// once brings the box up while they are still held, the pointer perhaps on
// NEIN. The box waits for an answer made while it is open.
TEST_F(HardcopyFailures, ButtonsStillDownFromTheSelectionDoNotAnswerTheBox) {
    device.Printer().failAfter = 0;
    // The text and buttons must be those of the box the command shows, or the rectangle would not
    // be where NEIN really appears.
    const ModalRect no = AlertButtonRect(1, "Druckerproblem !|Wiederholen ?", "JA |NEIN", 2);
    // No menu bar here: the region's corner is the pointer's screen position.
    QueueRegion(100, 100, no.x + no.width / 2, no.y + no.height / 2);
    // Runs once the box is open: it mends the printer and answers JA with a key, while the pointer
    // still rests on NEIN.
    device.Then([](StagedDevice& d) {
        d.Printer().failAfter = -1;
        d.QueueKey(kKeyEnter);  // JA
    });
    QueueRegion(200, 40, 299, 89);
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    ParsedPrintout out = ParsePrintout(device.Printer().bytes);
    ASSERT_TRUE(out.ok) << out.problem;
    // Rows 40 to 89 make passes 5 to 11. Had the held buttons answered NEIN, the command would
    // have ended with nothing printed.
    EXPECT_EQ(out.passes.size(), 7u);
}

TEST_F(HardcopyFailures, PrinterThatStaysBusyFailsAfterTenSeconds) {
    device.Printer().status = kPrinterSelected;  // busy, never ready
    QueueRegion(200, 40, 299, 89);
    QueueFailureAnswer(false);
    const double before = device.VirtualTicks();
    Hardcopy(printer, display);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_TRUE(device.Printer().bytes.empty());
    // Ten seconds of the PC timer at about 18.2 ticks a second are 182 ticks. The time is virtual,
    // so the test does not really wait.
    EXPECT_GT(device.VirtualTicks() - before, 182);
}

// ---------------------------------------------------------------- round trip

struct RoundTrip {
    const char* name;
    const TestScreen* screen;
    int pins, item;
    Region corners;
    // 720 divided by the dots per inch: 12 for 60 dpi, 4 for 180 dpi.
    int pitch720;  // column pitch of the density, 1/720 inch
};
// Names the case in test listings and failure messages.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name << " (" << c.screen->name << ", " << c.pins << "-pin, density item " << c.item
        << ")";
}

class HardcopyRoundTrip : public PrinterFixture, public testing::WithParamInterface<RoundTrip> {};

// Whatever the screen shows in the printed rows and columns comes out as
// dots on the virtual printer's page, each at the place of its pixel, and
// nothing else does.
TEST_P(HardcopyRoundTrip, DotsAreExactlyTheNonPaperPixels) {
    const RoundTrip& c = GetParam();
    UseTestDisplay(display, *c.screen);
    const int width = ScreenPixelWidth();
    const int height = ScreenPixelHeight();
    // The colour depends on row and column together, so a dot moved by a pixel or a row is likely
    // to meet a different colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Plot(x, y, (x * 7 + y * 13 + (x * y) % 5) % 16);
    const Region& r = c.corners;
    QueuePrinter(c.pins);
    QueueDensity(c.item);
    QueueRegion(r.x1, r.y1, r.x2, r.y2);
    Hardcopy(printer, display);
    ASSERT_EQ(device.StagesLeft(), 0u);

    const PrintoutGeometry& g = printer.printout;
    PrintedPage page = PrintOnPage(device.Printer().bytes);
    ASSERT_EQ(page.pins, g.P);
    // Vertical distances are in 1/1080 inch, in which both pin pitches are whole numbers: 15 is
    // 1/72 inch and 6 is 1/180. A feed equals the height of a pass (8 * 15 = 120, 24 * 6 = 144),
    // so passes join without a gap.
    const int pinPitch1080 = g.P == 8 ? 15 : 6;
    const int passFeed1080 = g.P == 8 ? 24 * 5 : 24 * 6;
    const int marginColumns = (g.start - 1) / g.K;
    long expectedDots = 0;
    long pixelsChecked = 0;
    for (int p = g.firstPass; p <= g.lastPass; ++p) {
        const int top = g.P * p;
        // A last pass that starts below the region is filled only in part. For rows 20 to 100 with
        // 8 pins it starts at row 104 and ends 100 mod 8 = 4 rows later, at 108.
        const int lastRow = top <= r.y2 ? g.P - 1 : r.y2 % g.P;
        for (int row = 0; row <= lastRow; ++row) {
            const int y = top + row;
            for (int x = r.x1; x <= r.x2; ++x) {
                // Read back from the screen instead of computed again, so the check holds in
                // two-colour modes too. A negative value, as for a row below the screen, counts as
                // paper.
                const int c0 = GetPixel(x, y);
                const bool ink =
                    c0 >= 0 && c0 != display.PaperColours[0] && c0 != display.PaperColours[1];
                const long across = long(marginColumns + x - r.x1) * c.pitch720 + c.pitch720 / 2;
                // Adding half a pitch aims at the middle of the dot's cell, away from rounding at
                // its edges. The first pass lies one feed down the page: with 8 pins its top row
                // gives 120 + 7 = 127, and 127 / 3 = 42 is the page row that is looked up.
                const long down = long(passFeed1080) * (1 + p - g.firstPass) + long(row) * pinPitch1080 +
                                  pinPitch1080 / 2;
                ASSERT_EQ(page.InkAt(int(across / 2), int(down / 3)), ink) << "pixel " << x << "," << y;
                expectedDots += ink ? 1 : 0;
                ++pixelsChecked;
            }
        }
    }
    // Guards against an empty comparison: a blank screen and a blank page would agree as well.
    EXPECT_GT(expectedDots, pixelsChecked / 4);
    const long cellArea = (c.pitch720 / 2) * (pinPitch1080 / 3);
    // The loop looks only at places where a pixel belongs. The total also rules out ink in the
    // margin or beyond the region, since each dot fills one cell: 6 * 5 = 30 page pixels at 8x60,
    // 2 * 2 = 4 at 24x180.
    EXPECT_EQ(page.InkCount(), expectedDots * cellArea);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Screens, HardcopyRoundTrip,
    testing::Values(RoundTrip{"Vga8x60", &kVgaColour, 8, 2, {100, 30, 400, 141}, 12},
                    RoundTrip{"Vga24x180", &kVgaColour, 24, 11, {37, 3, 380, 130}, 4},
                    RoundTrip{"TwoColour8x60", &kCga640, 8, 2, {50, 20, 350, 123}, 12},
                    RoundTrip{"TwoColour24x60WholeScreen", &kCga640, 24, 8, {0, 0, 639, 199}, 12}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

}  // namespace
