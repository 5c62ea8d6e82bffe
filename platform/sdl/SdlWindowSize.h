// The window's size as the window system has it now. SDL reports the size
// it asked for: a full-screen window counts as the size of the display
// whether or not a window manager has carried that out.
#pragma once

struct SDL_Window;

// False when the window system cannot be asked (then SDL's size is all
// there is).
bool WindowSystemSize(SDL_Window* window, int& width, int& height);
