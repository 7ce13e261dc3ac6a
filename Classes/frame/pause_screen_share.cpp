// Share: a picture of the level for the host's share sheet, with the level held still while the sheet is up.
#include <optional>
#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "eng/picture.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/left_panel.h"
#include "frame/pause_screen.h"
#include "frame/popup_frame.h"

using namespace eng;

namespace {

// The screen under the panel, drawn without the panel and this popup.
bool savePictureOf(Node* screen, Node* panel, Node* popup, const std::string& path) {
  const bool panelShown = panel->isVisible(), popupShown = popup->isVisible();
  panel->setVisible(false);
  popup->setVisible(false);
  const bool saved = saveNodeAsPng(screen, path);
  panel->setVisible(panelShown);
  popup->setVisible(popupShown);
  return saved;
}

}  // namespace

void PauseScreen::Action_Share() {
  if (Leaving) return;
  playButtonSound();
  LeftPanel* panel = Panel();
  Node* screen = panel ? panel->parent() : nullptr;
  if (!screen) {
    log(LogLevel::Error, "PauseScreen: no level under the popup to share");
    return;
  }
  const std::optional<std::string> path = director().files().writablePath(demoClass::kShareImage);
  if (!path || !savePictureOf(screen, panel, this, *path)) {
    log(LogLevel::Error, "PauseScreen: the picture %s could not be saved; nothing is shared",
        path ? path->c_str() : demoClass::kShareImage);
    return;
  }
  log(LogLevel::Info, "Image Captured Successfully");
  Pause_For_Share(*panel);
  demoClass::Open_Share_Sheet();
}

void PauseScreen::Pause_For_Share(LeftPanel& panel) {
  if (Share_Pause_On) return;  // an earlier Share holds the level already
  Share_Pause_On = true;
  // Only what runs now is paused here, so the resume leaves alone whatever something else paused.
  auto hold = [this](Node* node) {
    if (node->isPaused()) return;
    node->pause();
    if (node != this) Share_Paused.emplace_back(node);  // not itself: it is leaving when this is undone
  };
  hold(&panel);
  for (const Ref<Node>& child : panel.children()) hold(child);
  director().audio().pauseAllEffects();
}

void PauseScreen::Resume_After_Share() {
  if (!Share_Pause_On) return;
  Share_Pause_On = false;
  for (const Ref<Node>& node : Share_Paused) node->resume();
  Share_Paused.clear();
  director().audio().resumeAllEffects();
}
