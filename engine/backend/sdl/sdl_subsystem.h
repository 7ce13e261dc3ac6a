#pragma once

#include <SDL.h>

namespace eng {

// Ends SDL subsystems started with SDL_InitSubSystem; the last one out also ends SDL's process-wide state
// (its D-Bus connection, loaded system libraries), so nothing is left behind.
inline void quitSdlSubsystem(Uint32 flags) {
  SDL_QuitSubSystem(flags);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace eng
