#pragma once

#include "eng/settings.h"

// The state of the running level or challenge, shared by the side panel, the boards and the popups, typed
// over the run keys of the settings store (their names and formats as settings_keys.h gives them). Reads
// are range-checked (stored_numbers.h); every write is flushed, so a later screen and a relaunch see it.
class RunState {
 public:
  static constexpr int kFullHearts = 3;

  // Over the game's settings store.
  RunState();
  explicit RunState(eng::Settings& store) : store_(store) {}

  // The clock: minutes 0..stored::kMaxMinutes, seconds 0..59; totalSeconds() is both in seconds.
  int minutes() const;
  int seconds() const;
  int totalSeconds() const { return minutes() * 60 + seconds(); }
  int stars() const;   // stars of the run, 0..999
  int hearts() const;  // 0..3, 0 = lost
  int level() const;   // the level counter, 0..99
  bool hintRequested() const;

  void setClock(int minutes, int seconds);
  void setStars(int stars);
  void setHearts(int hearts);
  void setLevel(int level);
  void setHintRequested(bool requested);

  // Named starts, one flush each. A new run: 0:00, no stars, level 1, no hint request, full hearts.
  void startNewRun();
  // A level played again: as a new run, but the level counter stays.
  void startReplay();
  // A lightning run: a new run whose count-down starts at 1:00, the hint request left as it is (the run
  // has no hint button).
  void startLightningRun();
  // What every Replay of the pause popup clears first: 0:00, no stars, no hint request; the hearts and the
  // level counter stay.
  void clearForReplay();

 private:
  enum class Level { Kept, First };
  enum class Hint { Kept, Cleared };
  enum class Hearts { Kept, Full };
  // The clock at minutes:00, no stars, the hearts, level and hint request as asked; one flush.
  void start(int minutes, Level level, Hint hint, Hearts hearts = Hearts::Full);
  void setInt(const char* key, int value);
  void flush();

  eng::Settings& store_;
};

// All twelve "help page shown" flags false, each flushed: every mode shows its help page first again.
void clearHelpFlags(eng::Settings& store);
