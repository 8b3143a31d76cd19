#include "platform/embedded_assets.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/window_icon.h"

namespace tolv {

// From the picture make_icon drew at build time: a window without it would show the window
// system's anonymous one. A picture that cannot be decoded leaves that one.
void ShowWindowIcon(SDL_Window* window) {
  FontFault fault;
  SDL_Surface* icon = DecodeImage(kWindowIconTga, kWindowIconTgaSize, &fault);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace tolv
