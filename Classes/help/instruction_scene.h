#pragma once

#include <array>

#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "help/instruction_examples.h"

// The instruction popup of a learning level (the side panel adds it to itself): the game's rule in a few
// words, a small worked example of the game (of the stage, for Shape Sums) whose numbers change every
// second, and a pulsing close button. A transparent item under it takes every touch, so the panel and the
// puzzle below get none while it is open; the puzzle keeps running.
class Instruction_Scene : public eng::Layer {
 public:
  // Nothing when the build fails.
  static eng::Ref<Instruction_Scene> create();
  static eng::Ref<eng::Scene> scene();

  // Every 1.0 s: the numbers stand up (the first time) and a cycling example shows its next set.
  void Change_Numbers();
  // The close button: the popup goes.
  void Close_Function();
  // The backdrop's item: nothing.
  void Action_Bg();

  // Nodes are owned by the node tree; pools are indexed as the examples name them.
  eng::MenuItemImage* Background_Item = nullptr;
  eng::Menu* Background_Menu = nullptr;
  eng::Sprite* Subtraction_Line = nullptr;  // Dorudu Redi only
  eng::MenuItemImage* Close_Item = nullptr;
  eng::Menu* Close_Menu = nullptr;
  eng::Label* Make_Label = nullptr;
  eng::Label* Title_Number = nullptr;
  eng::Label* Reminder_Number = nullptr;
  eng::Label* Text_Line_1 = nullptr;
  eng::Label* Text_Line_2 = nullptr;
  eng::Label* Reminder_Line = nullptr;
  eng::Sprite* Panel = nullptr;
  eng::Sprite* Header = nullptr;
  eng::Sprite* Horizontal_Line = nullptr;
  eng::Sprite* Vertical_Line = nullptr;
  std::array<eng::Sprite*, instruction::kPoolSize> Example_Boxes{};
  std::array<eng::Sprite*, instruction::kPoolSize> Target_Badges{};
  std::array<eng::Label*, instruction::kPoolSize> Plus_Labels{};
  std::array<eng::Label*, instruction::kPoolSize> Minus_Labels{};
  std::array<eng::Label*, instruction::kPoolSize> Equals_Labels{};
  std::array<eng::Label*, instruction::kPoolSize> Example_Numbers{};
  std::array<eng::Sprite*, 3> Rings{};
  eng::Sprite* Round_Ring = nullptr;
  std::array<eng::Sprite*, 4> Rectangles{};
  eng::Sprite* Square = nullptr;
  eng::Sprite* Leaf = nullptr;
  int Cycle_Counter = 0;  // ticks since the last set 4

 protected:
  Instruction_Scene() = default;
  bool init();

 private:
  bool Add_Frame();
  bool Add_Title_And_Texts(const instruction::Texts& texts);
  bool Add_Pools();
  bool Add_Shapes();
  bool Add_Reminder(const instruction::Texts& texts);
  bool Add_Close_Button();
  eng::Sprite* Shape_Node(instruction::Shape shape) const;
  void Lay_Out(const instruction::Example& example);
  // The example the ticks cycle through, or null.
  const instruction::Example* Cycling_Example() const;
};
