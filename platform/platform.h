#pragma once

#include <cstdint>

#include "session/input.h"

namespace tolv {

// The machine the game runs on: one window and the showing of the finished pictures in it,
// the window's events, the frame clock, and the loading of the font image and the banner's
// glyphs. Each backend folder implements all of it (platform/sdl/ for
// the desktop); the programs know only this header.

struct PlatformWindowDef {
  const char* program;  // names the program in the backend's own messages
  const char* title;
  int32_t width;  // the window's size before the player resizes it
  int32_t height;
  bool fullscreen;  // start in desktop full screen
};

// The game "tolvarenk" in a window titled "tolvarenk", 1,024 x 768: the back buffer's own
// size.
PlatformWindowDef DefaultWindowDef();

// Starts the video system when it is not running yet and opens the window, hidden, ready
// to show pictures. False, with PlatformFailure() saying what failed.
bool PlatformOpenWindow(const PlatformWindowDef& def);

// Starts the drawing (GfxInit) with the game's font image and banner, each finished picture
// shown in the open window; a missing font or face leaves that picture out. False, with
// PlatformFailure() saying why.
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
// The browser's may be called again for another session, after its loop ended or while it
// still runs: one loop then runs the new frames.
void PlatformRunFrames(InputState* input, void (*frame)());

// Each undoes its start; safe after a failed or partial start, and twice.
void PlatformStopDrawing();
void PlatformCloseWindow();
// Stops the video system: last, on the way out of the program.
void PlatformQuit();

}  // namespace tolv
