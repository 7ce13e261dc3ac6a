#include "shape_challenges/shape_challenge.h"

#include "eng/log.h"
#include "frame/level_end.h"

using namespace eng;

namespace {

constexpr int kPanelZ = 1000000000;

}  // namespace

void ShapeChallenge::onBackKey() { leaveToModeMenu(*this); }

bool ShapeChallenge::Build_Panel(LeftPanel::Type type, LeftPanel** panel) {
  setBackKeyEnabled(true);
  Ref<LeftPanel> made = LeftPanel::create();
  if (!made) {
    log(LogLevel::Error, "Shape Sums challenge: the side panel could not be built");
    return false;
  }
  addChild(made, kPanelZ);
  *panel = made;
  made->Which_Panel(type);
  setSidePanel(made);
  return true;
}
