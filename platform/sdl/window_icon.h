#pragma once

#include <SDL.h>

namespace tolv {

// Gives the window the game's icon, the one the installed game shows in menus, for its frame
// and the task list.
void ShowWindowIcon(SDL_Window* window);

}  // namespace tolv
