#pragma once

#include "eng/layer.h"
#include "eng/log.h"
#include "frame/left_panel.h"
#include "frame/menu_screen.h"
#include "shape_board/shape_board.h"

// What both Shape Sums challenges add to the board: a side panel of their type, kept in the challenge's
// variable, and the back key that leaves the run for the mode menu (also from under the pause popup). A
// challenge level is one scene; the run lives in the program-wide variables and the run keys.
class ShapeChallenge : public ShapeBoard {
 public:
  void onBackKey() override;

 protected:
  ShapeChallenge() = default;

  // Switches the back key on and adds the side panel of the type, kept in *panel. False when it cannot
  // be built.
  bool Build_Panel(LeftPanel::Type type, LeftPanel** panel);

  // Where the result popup of a run lies over its last level.
  static constexpr int kResultZ = 1410065408;
};

// A challenge screen class: its factory and scene, the way to the run's next level (a new scene of the same
// class) and the popup that ends the run over its last level. Self builds itself in init() and lets this
// base construct it.
template <class Self, class Popup>
class ShapeChallengeLevel : public ShapeChallenge {
 public:
  static constexpr double kNextLevelFade = 1.0;

  // Nothing when the level cannot be built.
  static eng::Ref<Self> create() {
    eng::Ref<Self> level(new Self());
    ShapeChallengeLevel& base = *level;
    return base.init() ? level : nullptr;
  }
  static eng::Ref<eng::Scene> scene() { return eng::Scene::holding(create()); }

  // The next level of the run, through a 1.0 s fade; nothing changes when it cannot be built.
  void Replace_Scene() { menu_screen::show(create(), kNextLevelFade); }

  // Null until the run is over.
  Popup* resultPopup() const { return popup_; }

 protected:
  virtual bool init() = 0;

  // Keeps the result popup the frame's run end has shown over this level.
  void Keep_Result(Popup* popup) { popup_ = popup; }

 private:
  Popup* popup_ = nullptr;
};
