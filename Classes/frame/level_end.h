#pragma once

#include "eng/layer.h"
#include "frame/game_mode.h"

class CompleteScreen;
class LeftPanel;

// The frame of one level of a learning or play series, for any game: the side panel and the hidden result
// popup of the series, the start and wrong voices, the end of a solved level (stars, the side panel out of
// sight, the next lock, the popup, the best stars never lowered), the end of a lost one (the side panel
// closed, the lost page) and the back key to the mode menu. A board keeps one and calls it from its own
// steps.
class LevelEnd {
 public:
  // Stars of a solved level from the wrong checks before it and the level clock.
  using StarRule = int (*)(int wrongChecks, int minutes, int seconds);

  // The time the result popup shows.
  enum class TimeShown {
    ClockKeys,   // the run's clock keys
    SolvedTime,  // the solved level's own time, as the star rule read it
  };

  // The program-wide variables a series keeps its scene's nodes and results in, and its rule.
  struct Series {
    Game game;
    Mode mode;  // Learning or Play: also the side panel's type
    LeftPanel** panel;
    CompleteScreen** popup;
    int* stars;  // stars of the last solved level of the series; may be null
    StarRule starRule;
    TimeShown timeShown = TimeShown::ClockKeys;
  };

  // A solved level: the level played (its lock and best-star keys), the level index the popup's Next opens
  // (stored in Pass_View_No) and what the star rule reads.
  struct Solved {
    int level;
    int nextView;
    int wrongChecks;
    int minutes;
    int seconds;
  };

  // A lost level: the level index the popup's buttons open (stored in Pass_View_No) and the level's own
  // time, shown when the series shows the solved time.
  struct Lost {
    int nextView;
    int minutes;
    int seconds;
  };

  explicit LevelEnd(const Series& series) : series_(series) {}

  // Switches the owner's back key on, adds the hidden result popup and then the side panel (shown) at the
  // game's drawing orders, and keeps both in the series' variables. False when either cannot be built.
  bool build(eng::Layer& owner);

  LeftPanel* panel() const { return panel_; }
  // Null once the popup has handed over to the set-completed popup.
  CompleteScreen* popup() const;
  int stars() const { return stars_; }
  const Series& series() const { return series_; }

  // The first level of a series greets the player when touch comes on.
  void startVoice(int level) const;
  void wrongVoice() const;

  // The end of a solved level: the stars, the side panel out of sight, the next lock opened (flushed), the
  // popup opened with the series' time, the best stars kept (flushed).
  void end(const Solved& solved);
  // The end of a lost level, its last heart already taken: the side panel's clock stopped and the panel
  // closed (out of sight and hidden, so it takes no more taps) before the popup opens with no stars at the
  // series' time; the hearts key at 0 makes it the lost page. Nothing is stored.
  void lose(const Lost& lost);
  // Stores the level's best stars: never lowered, flushed.
  void keepBestStars(int level) const;

  // Stops every sound and opens the mode menu at once; the owner's back key goes off once it is on its way.
  void backKey() const;

 private:
  bool addPopup(eng::Layer& owner, int z);
  // Out of sight at the game's parking point.
  void parkPanel() const;
  // Opens the result popup with this series' code, the view Next opens and the stars, at the series' time:
  // the clock keys, or the level's own time given here.
  void showResult(int nextView, int minutes, int seconds, int stars) const;

  Series series_;
  eng::Layer* owner_ = nullptr;
  LeftPanel* panel_ = nullptr;
  int stars_ = 0;
};

// Adds a side panel of the mode's type to the owner at the game's drawing order and keeps it in *kept; null,
// and nothing added, when it cannot be built.
LeftPanel* addSidePanel(eng::Layer& owner, Game game, Mode mode, LeftPanel** kept);

// A level's back key: stops every sound and opens the mode menu at once; the owner's back key goes off once
// the menu is on its way, so a second press does not ask for it again.
void leaveToModeMenu(eng::Layer& owner);

// The best stars to keep: the higher of the stored best and the new result, each limited to 0..3 (a stored
// value comes from the settings store and is not trusted).
int bestStars(int stored, int earned);
