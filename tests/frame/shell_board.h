#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/layer.h"
#include "eng/sprite.h"
#include "frame/board_shell.h"
#include "frame/node_building.h"

namespace shell_test {

// A board of three tiles (96 x 96, in a row at y 200) and three slots (116 x 116, in a row at y 500) on the
// shell alone, writing down every step the shell calls, in order, with what it saw.
class ShellBoard : public eng::Layer, public BoardShell {
 public:
  static constexpr BoardShell::Style kStyle{{"button_correct_disbled.png", false, true}};
  static constexpr float kTileY = 200;
  static constexpr float kSlotY = 500;
  static constexpr float kColumn[3] = {200, 400, 600};

  static eng::Ref<ShellBoard> create(const BoardShell::Style& style = kStyle) {
    eng::Ref<ShellBoard> board(new ShellBoard(style));
    std::vector<eng::Sprite*> tiles, slots;
    for (int k = 1; k <= 3; ++k) {
      eng::Sprite* slot = nodes::adopt(board.get(), eng::Sprite::create("Path_Stage_1_Blank_Button.png"), 1);
      eng::Sprite* tile = nodes::adopt(board.get(), eng::Sprite::create("Path_Stage_1_Digit_Button.png"), 2);
      slot->setPosition(kColumn[k - 1], kSlotY);
      tile->setPosition(board->homeOf(k));
      slots.push_back(slot);
      tiles.push_back(tile);
    }
    board->setOccupancy(tile_drop::Occupancy(3));
    board->setPieces(tiles, slots);
    eng::Menu* menu = nullptr;
    eng::MenuItemImage* tick = nodes::addLoneButton(
        board.get(), "button_correct_disbled.png", {800, 100}, 3, [](eng::MenuItem*) {}, &menu);
    board->setTick(menu, tick);
    board->tickOff();
    board->setTouchEnabled(true);
    return board;
  }

  void touchesBegan(const eng::TouchSet& touches) override { takeTouchesBegan(touches); }
  void touchesMoved(const eng::TouchSet& touches) override { takeTouchesMoved(touches); }
  void touchesEnded(const eng::TouchSet& touches) override { takeTouchesEnded(touches); }
  void touchesCancelled(const eng::TouchSet& touches) override { takeTouchesCancelled(touches); }

  using BoardShell::lockTouch;
  using BoardShell::loseLevel;
  using BoardShell::rightCheck;
  using BoardShell::sendHome;
  using BoardShell::setOccupancy;
  using BoardShell::startStopwatch;
  using BoardShell::tickOff;
  using BoardShell::tickOn;
  using BoardShell::touchOnAt;
  using BoardShell::wrongCheck;

  eng::Vec2 homeOf(int tile) const override { return {kColumn[tile - 1], kTileY}; }

  std::vector<std::string> steps;
  // A wrong check's mode step, run inside onWrongCheck (a lost level, say).
  std::function<void()> wrongStep;

 protected:
  explicit ShellBoard(const BoardShell::Style& style) : BoardShell(*this, style) {}

  void showPick(int tile, const eng::Touch&) override { note("pick", tile); }
  // The tile follows the finger, its centre under it.
  void showDrag(int tile, const eng::Touch& touch) override { numberTile(tile)->setPosition(fingerAt(touch)); }
  void showDrop(const tile_drop::Drop& drop) override {
    const char* kinds[] = {"home", "swap", "bump", "free"};
    note(std::string("drop ") + kinds[static_cast<int>(drop.kind)], drop.picked.tile);
    if (drop.picked.to) {
      numberTile(drop.picked.tile)->setPosition(dropSlot(*drop.picked.to)->position());
    } else {
      sendHome(drop.picked.tile, 0.1);
    }
  }
  void afterTouchEnd(const eng::Touch&) override { note("end"); }
  void showRightCheck() override { note("show right"); }
  void showWrongCheck() override { note("show wrong"); }
  void onClose() override { note("close"); }
  void onTouchOn() override { note("touch on"); }
  void onStopwatchTick() override { note("tick"); }
  void onWrongCheck() override {
    note("wrong");
    if (wrongStep) wrongStep();
  }
  void onRightCheck() override { note("right"); }

 private:
  // A step with the board's state as the step found it: closed, the wrong checks counted so far.
  void note(const std::string& step, int tile = 0) {
    std::string line = step;
    if (tile) line += " " + std::to_string(tile);
    if (isClosed()) line += " (closed)";
    if (step == "wrong" || step == "show wrong") line += " [" + std::to_string(wrongChecks()) + "]";
    steps.push_back(line);
  }
};

}  // namespace shell_test
