// The platform's core, below everything else of it: the start and stop, video
// modes and the indexed framebuffer, windows, drawing, fonts and text, saving
// and restoring areas, keyboard, mouse and time, the status line and the
// printer channel. The layers above include it through platform/Platform.h.
//
// Everything is drawn in software into an indexed framebuffer of the current
// video mode. Coordinates handed to drawing operations are pixels relative to
// the work area of the current window (y downward); window positions and
// clipping rectangles are absolute screen pixels. Rectangles are two corners,
// inclusive, in any order.
//
// Texts are UTF-8 in the program and are shown through their code page 437
// glyphs. Keys come back from PollKey as code page 437 bytes (see below).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Device;

// ---------------------------------------------------------------- start / stop

enum class AdapterClass : int { MonochromeText = 0, Hercules = 1, Cga = 2, EgaOrVga = 3 };

// Starts the platform on a device. Sets no video mode yet.
void StartPlatform(Device& device);
// Releases the platform (framebuffer, menu bar, saved images).
void StopPlatform();
AdapterClass GetAdapterClass();

// Thrown from any input read or wait when the user closes the window (or the
// process receives SIGTERM). The frame catches it and shuts down cleanly.
struct QuitRequested {};

// ---------------------------------------------------------------- video

// BIOS mode numbers.
constexpr int kModeCga320 = 0x04;    // 320x200, 4 colours
constexpr int kModeCga640 = 0x06;    // 640x200, 2 colours
constexpr int kModeEga = 0x10;       // 640x350, 16 colours
constexpr int kModeVga = 0x12;       // 640x480, 16 colours
constexpr int kModeVga256 = 0x13;    // 320x200, 256 colours
constexpr int kModeHercules = 0xFF;  // 720x348, 2 colours

// Sets a video mode: new framebuffer cleared to colour 0, default palette,
// all windows closed, window 0 current, clip = whole screen, text cursor home.
// The menu bar (if any) is not redrawn by a mode change.
void SetVideoMode(int mode);
int CurrentVideoMode();
int ScreenPixelWidth();
int ScreenPixelHeight();
// Character cell height of the current mode: 8, 14 or 16.
int CharHeight();

// BIOS video service registers (only the 8-bit halves that are used).
struct VideoRegisters {
    uint8_t ah = 0, al = 0, bh = 0, bl = 0;
};
// AH = 0Bh: BH = 0 sets the background colour BL, BH = 1 selects CGA palette
// (BL bit 0). AH = 0Fh: returns AL = mode, AH = text columns, BH = page 0.
void BiosVideoCall(VideoRegisters& regs);
// VGA DAC register, 6-bit components.
void SetDacRegister(int index, int red, int green, int blue);

// ---------------------------------------------------------------- windows

// Window 0 is the whole screen; once the menu bar exists its work area starts
// below the bar (CharHeight() + 4 pixels). Windows 1-4 are opened with a
// one-pixel frame; their work area lies inside the frame.
// Opening or selecting a window makes it current and sets the clip to its
// work area.
void OpenWindow(int number, int x, int y, int width, int height);
void CloseWindow(int number);  // unopened windows are ignored; 0 resets to whole screen
void SelectWindow(int number);
int CurrentWindow();
// Clears a window's work area: window 0 in the desktop colours, the others in
// the current fill pattern and colours.
void ClearWindow(int number);
void SetDesktopColours(int foreground, int background);
// Absolute screen position of the current window's work area origin.
int WorkAreaOriginX();
int WorkAreaOriginY();
int WorkAreaWidth();
int WorkAreaHeight();

// ---------------------------------------------------------------- drawing state

void SetColours(int foreground, int background);
int ForegroundColour();
int BackgroundColour();
// 0-36; 0 background only, 8 solid foreground, 4 a 50 % checkerboard.
void SetFillPattern(int pattern);
int FillPattern();
// 1 or 3; width 3 is drawn as a filled shape in the current fill pattern.
void SetLineWidth(int width);
// Absolute screen pixels, cut to the screen.
void SetClip(int x, int y, int width, int height);
void SetClipCorners(int x1, int y1, int x2, int y2);

// ---------------------------------------------------------------- drawing

void DrawLine(int x1, int y1, int x2, int y2);
void DrawBox(int x1, int y1, int x2, int y2);   // outline in the foreground colour
void FillBox(int x1, int y1, int x2, int y2);   // current fill pattern
// Graphic text with its cells' bottom pixel row at y; cells 8 pixels wide,
// opaque (glyph pixels foreground, the others background).
void DrawText(int x, int y, std::string_view utf8);
// Colour number at (x, y), -1 outside the clipping rectangle.
int GetPixel(int x, int y);

// ---------------------------------------------------------------- text cursor

// Row and column from 1 in cells of the current work area, clamped to its
// last full row and column.
void SetTextCursor(int row, int column);
int TextCursorRow();
int TextCursorColumn();
void PrintText(std::string_view utf8);
// The standard number text (see NumberText.h).
void PrintNumber(double value);
// A format such as "#.###" (see NumberText.h).
void PrintFormatted(double value, std::string_view format);
void PrintNewline();

// ---------------------------------------------------------------- save / restore

struct SavedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // colour numbers, row by row
};
SavedImage SaveArea(int x1, int y1, int x2, int y2);
// Drawn with its top left at (x, y), clipped.
void RestoreArea(const SavedImage& image, int x, int y);

// ---------------------------------------------------------------- input

constexpr int kButtonLeft = 1;
constexpr int kButtonRight = 2;
constexpr int kButtonMiddle = 4;
struct MouseState {
    int x = 0, y = 0;  // drawing coordinates of the current window
    int buttons = 0;
};
MouseState ReadMouse();
// The buttons as the last mouse read returned them, without reading: what
// the program has already seen held down.
int ButtonsLastRead();
// Whether the last button press came from a finger on a touch screen (the
// left button to every reader), so that a hint can say "tap" instead of
// naming a mouse button.
bool PointerIsTouch();
void ShowMouseCursor();
void HideMouseCursor();

// Pending key, empty if none; never waits. Ordinary keys are one code page
// 437 byte ("\r" Enter, "\x1b" Esc, "\b" Backspace, "\t" Tab); special keys
// are two bytes: "\0" followed by the PC scan code (kKeyF1 ...).
std::string PollKey();
inline const std::string kKeyF1{'\0', '\x3B'};
inline const std::string kKeyF2{'\0', '\x3C'};
inline const std::string kKeyF10{'\0', '\x44'};
inline const std::string kKeyUp{'\0', '\x48'};
inline const std::string kKeyDown{'\0', '\x50'};
inline const std::string kKeyLeft{'\0', '\x4B'};
inline const std::string kKeyRight{'\0', '\x4D'};
inline const std::string kKeyHome{'\0', '\x47'};
inline const std::string kKeyEnd{'\0', '\x4F'};
inline const std::string kKeyDelete{'\0', '\x53'};
inline const std::string kKeyEnter{"\r"};
inline const std::string kKeyEsc{"\x1b"};
inline const std::string kKeyBackspace{"\b"};

// The oldest key that an earlier read of keyboard or mouse has brought in,
// without reading again (a loop that reads the mouse looks at the keys that
// came with it); empty if none.
std::string TakeReadKey();
// Whether Shift was held for the key PollKey or TakeReadKey returned last.
// Shift+arrow is the arrow itself to every other reader.
bool LastKeyShifted();
// Whether the key PollKey or TakeReadKey returned last was an auto-repeat of
// a key held down, not a press of its own.
bool LastKeyRepeated();
// Puts a key taken by PollKey back in front of the queue: the next poll
// sees it as if it had never been read.
void KeepKeyPending(std::string key);
// Drops the auto-repeats of `key` at the front of the queue: a key held
// down counts once per look, however fast it repeats.
void DropKeyRepeats(const std::string& key);
// Moves the pointer by screen pixels, kept on the screen, as the mouse
// would: the keys that stand in for the mouse move the same pointer.
void MovePointerBy(int dx, int dy);

// Blocks until the next input event arrives (or a short while has passed), so
// that a program loop waiting for a key or a button costs no CPU. Callers use
// it in their wait loops between reads.
void WaitForInput();

// Waits until no mouse button is down. A command that ends on a press calls
// it before it returns, so that the press does not reach whatever reads the
// buttons next (the sweep takes held buttons as frequency changes).
void WaitForButtonsUp();

// Pause in clock ticks of 1/18.2 s.
void Pause(int ticks);

// ---------------------------------------------------------------- messages

// `text` with every control character (below 0x20, and DEL) written as
// \xNN, for quoting what a user wrote in a message on a terminal: a NUL
// would vanish, an ESC, CR or BEL would move the cursor, clear the line or
// ring, instead of showing what was given.
std::string VisibleText(std::string_view text);

// ---------------------------------------------------------------- status line

// One short line about what the program is showing (graph kind, exciter
// frequency), readable from the back of a room: the window device shows it in
// the window title, the headless device keeps it. Setting the same text again
// changes nothing.
void SetStatusLine(std::string_view utf8);

// ---------------------------------------------------------------- description

// One line of text, in the language of the screens, about what the screen
// shows or asks at this moment (the widgets' Description.h builds most of
// them): the replay tool keeps them, the page reads them to screen readers,
// the window speaks or prints them when asked to.
void Describe(std::string_view utf8);
// The readouts "f err = ..." and "f = ...": a line when either changed since
// it was last said, with the ones that changed. While a button or key holds
// the frequency changing, at most one line every kReadoutIntervalTicks; the
// value held back is said as soon as a plot step passes without a change
// (ReadoutsSettled), or before any other line.
constexpr double kReadoutIntervalTicks = 2 * 18.2;
void DescribeReadouts(std::string_view exciterReadout, std::string_view eigenReadout);
void ReadoutsSettled();

// ---------------------------------------------------------------- sound

// Mono 16-bit samples at this rate, handed on as the program makes them: the
// window and the page play them, the replay tool keeps them for a WAV file.
constexpr int kSoundSampleRate = 22050;
void PlaySound(const std::vector<int16_t>& samples);

// ---------------------------------------------------------------- printer

// Status bits as the BIOS printer service reports them.
constexpr uint8_t kPrinterIoError = 0x08;
constexpr uint8_t kPrinterSelected = 0x10;
constexpr uint8_t kPrinterPaperOut = 0x20;
constexpr uint8_t kPrinterNotBusy = 0x80;

struct PrinterFailure {};

// Sends one byte: reads the status first; an I/O error, paper out or a
// printer not selected throws PrinterFailure; a busy printer is asked again,
// for at most 10 seconds, then it counts as a failure.
void PrinterSendByte(uint8_t byte);
// Runs a block of printer work; returns false when a printer failure (or any
// other platform failure) left it early. The end of the block ends the
// printout (the virtual printer writes its page then).
bool PrinterGuardedBlock(const std::function<void()>& block);
// The printer model the printouts are made for: 8 or 24 pins. A real printer
// is what it is; the virtual printer prints as that model.
void PrinterSelectModel(int pins);
