#pragma once

#include "eng/layer.h"
#include "shape_board/shape_board.h"

class CompleteScreen;

// A level of a Shape Sums series (the learning stage or the play series): the board wrapped with the
// side panel and the level result popup of its series. What the two series share lives here: the frame
// they build, the start voice, the wrong-answer voice, the end of a solved level (stars, unlock, popup,
// best stars) and the back key to the mode menu.
class ShapeSeriesLevel : public ShapeBoard {
 public:
  // The program-wide variables a series keeps its scene's nodes and results in.
  struct Series {
    // The mode number: also the side panel's type, the series of the level keys and, Shape Sums being
    // game 1, the result popup's game-and-series code.
    int mode;
    LeftPanel** panel;
    CompleteScreen** popup;
    int* stars;  // stars of the last solved level of the series
  };

  // Stops every sound and opens the mode menu at once.
  void onBackKey() override;

  // Stores the level's best stars: never lowered, flushed.
  void Check_Total_Stars_Earned();

  // The result popup of this scene; null once it has handed over to the set-completed popup.
  CompleteScreen* resultPopup() const { return *series_.popup; }
  int stars() const { return stars_; }

 protected:
  explicit ShapeSeriesLevel(const Series& series) : series_(series) {}

  // Switches the back key on, adds the side panel (shown) and the hidden result popup, and keeps both in
  // the series' variables. False when either cannot be built.
  bool Build_Frame();

  // The first level of a series greets the player when touch comes on.
  void Touch_On_Step() override;
  void Wrong_Step() override;

  // The end of a solved level, after the series' own steps: the stars from the wrong checks and the level
  // clock, the side panel out of sight, the next lock opened, the popup opened with the time of the clock
  // keys, and the best stars kept.
  void End_Level();
  // Opens the result popup of this level: the time, the series' code, this level and the stars.
  void Show_Result(int minutes, int seconds, int stars);

  // Reads the clock keys the result popup shows.
  static int storedMinutes();
  static int storedSeconds();
  // Writes a settings key and flushes the store.
  static void store(const char* key, int value);

 private:
  Series series_;
  int stars_ = 0;
};
