#include "make_assets/text_ink.h"

#include <array>

namespace assetgen {

namespace {

struct Written {
  const char* name;
  Ink ink;
};

// What the game writes where: white titles, numbers and descriptions on the popups, the help page and the
// mode and game panels; black numbers on the help page's and the instruction's example pieces, and on the
// pictures of the game's boards that they show, where the game writes white.
constexpr std::array<Written, 24> kWritten{{
    {"popup.png", Ink::White},
    {"PopUp_Box.png", Ink::White},
    {"help_i-pad.png", Ink::White},
    {"LevelScreen_Bg_Ipad.png", Ink::White},  // under the dimmed buttons of locked levels and modes
    {"Pannel_LevelName.png", Ink::White},
    {"highscoreSymbol.png", Ink::White},
    {"LevelButton_Calc.png", Ink::White},
    {"LevelButton_Char.png", Ink::White},
    {"LevelButton_Empty.png", Ink::White},
    {"LevelButton_Star.png", Ink::White},
    {"LevelButton_Time_Clock.png", Ink::White},
    {"Level_Ring.png", Ink::White},
    {"Pannel_Square.png", Ink::White},
    // The shape boards' sums sit on their rims too, and on the green circle of a solved board.
    {"Shape_stage1_circle.png", Ink::White},
    {"Shape_stage1_rectangle.png", Ink::White},
    {"Shape_stage1_square.png", Ink::Both},  // black in the instruction's example
    {"Shape_stage1_Leaf.png", Ink::Both},
    {"Total_Sum.png", Ink::Both},                   // the target: white on the board, black on the help page
    {"helpscreen_substracct.png", Ink::Both},       // black digits, a white minus
    {"Shape_stage1_green_circle.png", Ink::White},  // the star total, and the counts on dimmed mode buttons
    {"helpscreen_button_1_sub.png", Ink::Black},
    {"helpscreen_button_1.png", Ink::Black},
    {"helpscreen_path.png", Ink::Black},
    {"instruction_yellow_button.png", Ink::Black},
}};

}  // namespace

Ink inkWrittenOn(const std::string& name) {
  for (const Written& w : kWritten)
    if (name == w.name) return w.ink;
  return Ink::Either;
}

std::vector<Plate> platesOn(const std::string& name) {
  // The mode board (640 x 560, centred on the screen) takes the modes' dark red captions on two light bands:
  // the upper row's at 590 on the screen (74 from the board's top), the lower row's two lines at 360 (304 from
  // its top). They keep clear of the white star total above them and of the buttons below them.
  if (name == "Pannel_Square.png")
    return {{0.5f, 76.75f / 560, 0.45f, 11.25f / 560, Ink::Black},
            {0.5f, 304.5f / 560, 0.45f, 26.5f / 560, Ink::Black}};
  return {};
}

float pictogramFill(const std::string& name) {
  struct Fill {
    const char* name;
    float fill;
  };
  // The side panel's star and heart, whose tips would touch the "x 3" the game writes right of them, and the
  // result page's clock between "Time Taken" and the time.
  static constexpr std::array<Fill, 3> kFills{{
      {"CS_lightning_small.png", 0.7f},
      {"CS_Heart.png", 0.7f},
      {"clockBox.png", 0.75f},
  }};
  for (const Fill& f : kFills)
    if (name == f.name) return f.fill;
  return 1;
}

}  // namespace assetgen
