#include "platform/sdl/window_icon.h"

namespace tolv {

// Windows gives every window of the program the program's own icon resource, in each of its
// sides (SDL registers the window class with it); a picture set here would replace them all
// by one.
void ShowWindowIcon(SDL_Window*) {}

}  // namespace tolv
