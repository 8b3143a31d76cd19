/*
 * Runs the session's loop: waiting events go into input, then the frame is called if it is due,
 * otherwise the loop sleeps a millisecond and looks again. Input is therefore taken in between
 * frames too.
 */
#include "platform/platform.h"
#include "platform/sdl/display_watch.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/full_screen.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_events.h"
#include "session/stop_signals.h"

namespace tolv {

namespace {

void DrainEvents(InputState* input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (IsFullScreenKey(event)) {
      // A held key sends repeats, which would flip the mode back and forth; they are dropped here.
      if (event.key.repeat == 0) ToggleFullScreen(SdlWindow());
      continue;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SdlWindow(), &width, &height);
    ApplyCapture(TranslateWindowEvent(event, width, height, input));
  }
  // A signal to stop, or the display gone, ends the session as the window's closing does.
  if (StopSignal() != 0 || DisplayGone()) InputDestroy(input);
}

}  // namespace

void PlatformRunFrames(InputState* input, void (*frame)()) {
  uint32_t nextFrameTime = 0;
  do {
    DrainEvents(input);
    uint32_t now = SDL_GetTicks();
    if (!FrameIsDue(now, nextFrameTime)) {
      SDL_Delay(1);
    } else {
      // Counted from now and not from the old deadline, so a late frame brings no burst of
      // catching up: due at 100 but run at 130, the next is due at 146.
      nextFrameTime = now + kFramePeriodMs;
      frame();
    }
  } while (!input->quit);
}

}  // namespace tolv
