#pragma once

#include <cstdint>

#include "session/input.h"

namespace tolv {

// The machine the game runs on: one window with its OpenGL context, the window's events,
// the frame clock, the presenting of finished pictures and the loading of the font image
// and the banner's glyphs. Each backend folder implements all of it (platform/sdl/ for
// the desktop); the programs know only this header.

struct PlatformWindowDef {
  const char* program;  // names the program in the backend's own messages
  const char* title;
  int32_t width;  // the window's size before the player resizes it
  int32_t height;
  bool fullscreen;  // start in desktop full screen
  bool offscreen;   // never shown: a GL context for drawing pictures, needing no display
};

// The game "tolvarenk" in a window titled "tolvarenk", 1,024 x 768: the back buffer's own
// size.
PlatformWindowDef DefaultWindowDef();

// Starts the video system when it is not running yet and opens the window, hidden, with
// an OpenGL 3.3 core context current. False, with PlatformFailure() saying what failed.
bool PlatformOpenWindow(const PlatformWindowDef& def);

// Starts the drawing (GfxInit) in the open window with the game's font image and banner;
// a missing font or face leaves that picture out. False, with PlatformFailure() saying why.
bool PlatformStartDrawing();

// "what failed: why", for the player.
const char* PlatformFailure();

// Shows the failure in a message box where one can be shown.
void PlatformShowFailure(const char* title, const char* text);

// False where what a program writes on standard error reaches no one: a windowed program on
// Windows, started from Explorer or a shortcut.
bool PlatformShowsStandardError();

void PlatformShowWindow();

// Runs frame once every 16 ms, reading the window's events into input in between, until
// input->quit. The backend decides how it waits (a sleep, or the browser's own loop). The
// browser's returns at once and runs the frames from the page's loop; when an event asks
// to quit between frames, it calls frame once more, for the program to end its session.
void PlatformRunFrames(InputState* input, void (*frame)());

// Each undoes its start; safe after a failed or partial start, and twice.
void PlatformStopDrawing();
void PlatformCloseWindow();
// Stops the video system: last, on the way out of the program.
void PlatformQuit();

}  // namespace tolv
