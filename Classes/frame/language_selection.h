#pragma once

#include <array>

#include "eng/layer.h"
#include "eng/menu.h"

// The modal language popup: eleven language buttons and a close button over a full-window backdrop button
// that takes every touch the others miss. A pick stores the language (flushed) and shows a fresh title.
class LanguageSelection : public eng::Layer {
 public:
  static constexpr int kLanguages = 11;
  static constexpr int kBackdropTag = 1000;
  static constexpr int kCloseTag = 1001;
  // Drawing order on the screen that opens it.
  static constexpr int kPopupZ = 1000;

  // Nothing when the build fails; the opener adds it.
  static eng::Ref<LanguageSelection> create();
  // What the openers do: unless a popup is open, click, mark one open and add a new one to `opener`.
  static void Open_On(eng::Node* opener);

  // Every button's callback, by the button's tag.
  void Button_TouchMethod(eng::MenuItem* item);

  // Leaving the running scene closes the popup, however it goes.
  void onExit() override;

  eng::MenuItemImage* Backdrop = nullptr;
  eng::MenuItemImage* Close_Button = nullptr;
  std::array<eng::MenuItemImage*, kLanguages> Language_Buttons{};

 protected:
  LanguageSelection() = default;
  bool init();

 private:
  // Closing only moves the popup out of reach; it stays a child of its opener.
  void Park();
  void Pick(int language);

  bool Open = true;
};
