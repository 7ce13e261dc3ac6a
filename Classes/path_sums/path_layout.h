#pragma once

#include <array>

#include "eng/geometry.h"
#include "frame/game_state.h"
#include "path_sums/hint_equation.h"

// Where the Path board's nodes stand and how its modes differ, as data. Positions are design units.
namespace path_board {

inline constexpr std::array<eng::Vec2, 4> kBlankBoxes = {{{247, 663}, {516, 663}, {247, 458}, {516, 458}}};
inline constexpr eng::Vec2 kSumBox1{756, 676};
inline constexpr std::array<eng::Vec2, 2> kColumnSumBoxes = {{{250, 257}, {517, 257}}};
inline constexpr std::array<eng::Vec2, 2> kRowLines = {{{502, 664}, {502, 461}}};
inline constexpr std::array<eng::Vec2, 2> kColumnLines = {{{255, 458}, {517, 458}}};
// Actual-sum panels and cross badges hang from these points (anchor at their top edge).
inline constexpr std::array<eng::Vec2, 4> kSumPanels = {{{853, 730}, {853, 532}, {345, 310}, {612, 310}}};
inline constexpr std::array<eng::Vec2, 4> kCrossBadges = {{{768, 625}, {768, 420}, {255, 205}, {522, 205}}};
// Panels and badges the two-row board never opens stay collapsed here.
inline constexpr eng::Vec2 kUnusedPanel{512, 384};
inline constexpr eng::Vec2 kTickMenu{760, 140};
inline constexpr eng::Vec2 kHintPanelHome{282, 653};
inline constexpr eng::Vec2 kRowHintPanel{370, 703};
inline constexpr eng::Vec2 kColumnHintPanel{246, 319};

// Drawing orders inside the board layer.
inline constexpr int kLineZ = 0;
inline constexpr int kBlankBoxZ = 1;
inline constexpr int kGivenOverlayZ = 2;
inline constexpr int kSumBoxZ = 3;
inline constexpr int kPanelZ = 3;
inline constexpr int kTileZ = 5;
inline constexpr int kDraggedTileZ = 10;
inline constexpr int kHintPanelZ = 10;
inline constexpr int kTickZ = 100;
// On the screen.
inline constexpr int kFlowerZ = 50;

// The hint panel's place for a hint about this line.
inline constexpr eng::Vec2 hintPanelAt(path_rules::HintLine line) {
  return line == path_rules::HintLine::Row1 ? kRowHintPanel : kColumnHintPanel;
}

// Stars of a solved board from its wrong checks and puzzle counter.
using StarRule = int (*)(int wrongChecks, int minutes, int seconds);

// How one Zuza Viva mode's board differs from the others.
struct ModeStyle {
  float sumBoxScale = 1.0f;  // the sum boxes' pop-in ends here: 1.3 on the learning board
  float sumBox2Y = 478;      // 458 on the learning board
  bool pickAtFinger = true;  // a picked tile jumps under the finger (else it waits for the first move)
  bool hintButton = true;    // a pick switches the side panel's hint button off
  bool hintAtOnce = false;   // a wrong check opens the hint panel itself, with no hint-button handshake
  bool slideAside = false;   // a solved board slides left (and its level end sends the side panel away)
  path_rules::HintRules hintRules = path_rules::HintRules::Bank;
  StarRule starRule = nullptr;
  TraySlots* tray = nullptr;  // the mode's copy of the tray slots
};

}  // namespace path_board
