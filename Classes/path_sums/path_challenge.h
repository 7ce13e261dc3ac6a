#pragma once

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_frame.h"
#include "frame/run_state.h"
#include "path_sums/path_board.h"

// What the two Zuza Viva challenges add to the board: a bank entry drawn by the screen, the frame of a run
// (its side panel, kept in the challenge's variable, and its back key), the run's clock started 3.0 s after
// the build, and at a solved board the clock stopped, the board's stars flying to the panel and the next
// step (Navigate) after a delay. A board is one scene; the run lives in the run keys and the program-wide
// variables.
class PathChallenge : public PathBoard {
 public:
  // Stops every sound and opens the mode menu at once.
  void onBackKey() override { runFrame_.backKey(); }
  // 3.0 s after the build: the panel's clock goes on from the run keys (and the puzzle counter starts, where
  // it counts from the clock start).
  void Timer_Start();
  // After a solved board: the run's next board, or its end.
  virtual void Navigate() = 0;

  int bankEntry() const { return bankEntry_; }

 protected:
  enum class Counter { FromBuild, FromClockStart };
  struct Challenge {
    RunFrame::Run run;
    Counter counter;
    double navigateDelay;  // from a solved board to Navigate
  };

  PathChallenge(const path_board::ModeStyle& style, const Challenge& challenge)
      : PathBoard(style), challenge_(challenge), runFrame_(challenge.run) {}

  // The board of the bank entry with the side panel; false when a node cannot be made.
  bool Build_Challenge(int entry);
  void onRightCheck() override;

  RunFrame& runFrame() { return runFrame_; }

 private:
  Challenge challenge_;
  RunFrame runFrame_;
  int bankEntry_ = 0;
};

// A challenge screen class: its factory and scene, and the run's next board (a new scene of the same class,
// the level counter raised). Self builds itself in init().
template <class Self>
class PathChallengeScreen : public PathChallenge {
 public:
  // Nothing when the screen cannot be built.
  static eng::Ref<Self> create() {
    eng::Ref<Self> screen(new Self());
    PathChallengeScreen& base = *screen;
    return base.init() ? screen : nullptr;
  }
  static eng::Ref<eng::Scene> scene() { return eng::Scene::holding(create()); }

 protected:
  using PathChallenge::PathChallenge;
  virtual bool init() = 0;

  // The level counter raised (flushed) and the next board through the run's fade.
  void Next_Board() {
    RunState run;
    run.setLevel(run.level() + 1);
    RunFrame::showNextBoard(create());
  }
};
