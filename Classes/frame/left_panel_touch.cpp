// The panel's buttons are sprites tested against the touch; the panel claims no touch, so the puzzle under
// it sees the same touches.
#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/left_panel.h"
#include "frame/mode_screens.h"
#include "frame/pause_screen.h"
#include "frame/run_state.h"

using namespace eng;

namespace {

// A button at scale 0 has a box of no size and cannot be hit.
bool hits(const Node* button, Vec2 point) {
  if (!button) return false;
  Rect box = button->boundingBox();
  return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}

}  // namespace

bool LeftPanel::Takes_Touches() const {
  if (Run_Ended) return false;
  for (const Node* node = this; node; node = node->parent())
    if (!node->isVisible()) return false;
  return true;
}

void LeftPanel::Take_Touch(const TouchSet& touches) {
  if (!touches.empty()) Touch_Point = convertTouchToNodeSpace(*touches.front());
}

void LeftPanel::touchesBegan(const TouchSet& touches) {
  // Owners hide the panel at the end of a level, and a run that is over shows its result page: such a
  // panel must not open popups or ask for hints.
  if (!Takes_Touches() || touches.empty()) return;
  Take_Touch(touches);

  if (PanelType == Panel_Learn && hits(Help_Button, Touch_Point)) {
    playButtonSound();
    if (Ref<Layer> instructions = mode_screens::instructionPopup()) addChild(instructions, kInstructionZ);
  }
  if (hits(Hint_Button, Touch_Point)) {
    if (!Hint_Active) return;
    playButtonSound();
    RunState().setHintRequested(true);
    Hint_Off();
    return;
  }
  if (hits(Pause_Button, Touch_Point) && !Hearts_Gone) {
    const bool running = isScheduled(Tick()) || isScheduled(&LeftPanel::Start_Clock);
    Stop_Clock();
    Clock_Was_Running = running;
    // A start the owner has scheduled on the panel must not run under the popup.
    unschedule(&LeftPanel::Start_Clock);
    playButtonSound();
    if (Ref<PauseScreen> pause = PauseScreen::create()) addChild(pause, kPauseScreenZ);
  }
}

void LeftPanel::touchesMoved(const TouchSet& touches) {
  if (Takes_Touches()) Take_Touch(touches);
}

void LeftPanel::touchesEnded(const TouchSet& touches) {
  if (Takes_Touches()) Take_Touch(touches);
}
