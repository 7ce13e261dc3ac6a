#pragma once

#include "eng/layer.h"
#include "frame/left_panel.h"
#include "frame/run_frame.h"
#include "shape_board/shape_board.h"

// What both Shape Sums challenges add to the board: the frame of a run (its side panel, kept in the
// challenge's variable, and the back key that leaves the run for the mode menu, also from under the pause
// popup). A challenge level is one scene; the run lives in the program-wide variables and the run keys.
class ShapeChallenge : public ShapeBoard {
 public:
  void onBackKey() override { runFrame_.backKey(); }

 protected:
  explicit ShapeChallenge(const RunFrame::Run& run) : runFrame_(run) {}

  // Switches the back key on and adds the run's side panel. False when it cannot be built.
  bool Build_Panel();

  RunFrame& runFrame() { return runFrame_; }

 private:
  RunFrame runFrame_;
};

// A challenge screen class: its factory and scene, the way to the run's next level (a new scene of the same
// class) and the popup that ends the run over its last level. Self builds itself in init() and lets this
// base construct it.
template <class Self, class Popup>
class ShapeChallengeLevel : public ShapeChallenge {
 public:
  // Nothing when the level cannot be built.
  static eng::Ref<Self> create() {
    eng::Ref<Self> level(new Self());
    ShapeChallengeLevel& base = *level;
    return base.init() ? level : nullptr;
  }
  static eng::Ref<eng::Scene> scene() { return eng::Scene::holding(create()); }

  // The next level of the run, through the run's fade; nothing changes when it cannot be built.
  void Replace_Scene() { RunFrame::showNextBoard(create()); }

  // Null until the run is over.
  Popup* resultPopup() const { return popup_; }

 protected:
  using ShapeChallenge::ShapeChallenge;
  virtual bool init() = 0;

  // Keeps the result popup the frame's run end has shown over this level.
  void Keep_Result(Popup* popup) { popup_ = popup; }

 private:
  Popup* popup_ = nullptr;
};
