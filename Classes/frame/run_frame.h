#pragma once

#include <functional>

#include "eng/layer.h"
#include "frame/board_shell.h"
#include "frame/game_mode.h"

class LeftPanel;
class LevelCompleted_LightingChallenge;
class LevelCompleted_TimeChallenge;

// The frame of one board of a challenge run, for any game, beside the level end of a series: the run's side
// panel, its back key, the run's next step after a solved board (the next board, or the run's end), and the
// end of the run with its result popup, a lightning run's once. Each board of a run is a screen of its own;
// the run lives in the run keys and the program-wide variables. A run's board keeps one and calls it from
// its own steps.
class RunFrame {
 public:
  static constexpr double kNextBoardFade = 1.0;

  struct Run {
    Game game;
    Mode mode;  // TimeChallenge or Lightning: also the side panel's type
    LeftPanel** panel;
  };

  explicit RunFrame(const Run& run) : run_(run) {}

  // Switches the owner's back key on and adds the side panel at the game's drawing order, kept in the run's
  // variable. False when it cannot be built.
  bool build(eng::Layer& owner);
  LeftPanel* panel() const { return panel_; }

  // The run's next step after the given time; a run that ends first drops it.
  void nextStepAfter(double seconds, std::function<void()> step);
  // The run's next board, a new screen through the fade; nothing changes when it cannot be built.
  static void showNextBoard(eng::Ref<eng::Layer> next);

  // A lightning run's end, once: the board closed, the next step dropped, the panel closed, the best stars
  // kept and the lightning popup over the owner. Null when the run had ended already or the popup cannot be
  // built.
  LevelCompleted_LightingChallenge* endLightningRun(BoardShell& board);
  // A time challenge's end with the run's stars: the panel closed, the play series opened, the best total
  // kept and the time-challenge popup over the owner. Null when the popup cannot be built.
  LevelCompleted_TimeChallenge* endTimeChallenge(int stars, int levels);
  // The same with the stars of the run keys: those landed and the last board's, which are taken into the
  // total and fly to the counter now (none when they have landed already).
  LevelCompleted_TimeChallenge* endTimeChallengeOnKeys(int lastBoardStarsInFlight, int levels);
  bool isOver() const { return over_; }

  // Stops every sound and opens the mode menu at once.
  void backKey() const;

 private:
  void nextStep();

  Run run_;
  eng::Layer* owner_ = nullptr;
  LeftPanel* panel_ = nullptr;
  std::function<void()> step_;
  bool over_ = false;
};

// How the panel's clock starts on a board.
enum class ClockStart {
  RunOn,     // a run's clock goes on from the run keys
  FromZero,  // a play level's clock starts from 0:00
};

// The panel's clock starts, unless the board has closed: a board solved or lost in its first seconds keeps
// its clock stopped. True when it started.
bool startPanelClock(const BoardShell& board, LeftPanel& panel, ClockStart start);
