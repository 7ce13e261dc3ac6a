// glimbery: the game on the desktop, in a window or headless (see --help).
#include "frame/game_app.h"
#include "runner.h"

int main(int argc, char** argv) {
  GameApp app;
  return runner::runCommandLine({argv, argv + argc}, app);
}
