// The title screen's answers to the player: Play, the sound switch, the store, the language opener, the
// title tap and the back key.
#include "frame/hello_world.h"

#include "eng/action.h"
#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/front_screen_parts.h"
#include "frame/game_state.h"
#include "frame/language_selection.h"
#include "frame/layout.h"
#include "frame/level_screen.h"

using namespace eng;

// The point is in the layer's own coordinates, where the boxes of its children Play and Title are
// measured. The two tests are independent, so a tap inside both boxes starts Play and shakes the
// title. Other touches in the set are ignored.
void HelloWorld::touchesBegan(const TouchSet& touches) {
  if (touches.empty()) return;
  Vec2 point = convertTouchToNodeSpace(*touches.front());
  if (Play_Button->boundingBox().containsPoint(point)) Call_PlayAction();
  if (Title->boundingBox().containsPoint(point) && !Title_Busy) Shake_Title();
}

void HelloWorld::Call_PlayAction() {
  // Off at once, so a second tap cannot start the change twice.
  setTouchEnabled(false);
  director().audio().playEffect("play button.mp3");
  front::addParticles(this, "Small_Flower_Orange_3.plist", Play_Button->position(), kPlayParticleZ);
  Play_Button->runAction(sequence({scaleTo(0.2, POSX, 1.1f * POSY), scaleTo(0.2, POSX, POSY),
                                   scaleTo(0.2, 1.1f * POSX, POSY), scaleTo(0.2, POSX, POSY)}));
  // The button's four scale steps take 4 x 0.2 = 0.8 s, so they end before the scene changes at
  // 1.0 s.
  scheduleOnce(&HelloWorld::NavigateToLevel, 1.0);
}

void HelloWorld::NavigateToLevel() { director().replaceScene(LevelScreen::scene()); }

void HelloWorld::Call_Sound() {
  // Any value other than 1 counts as off, so a tap then turns the sound on.
  sound_flag = sound_flag == 1 ? 0 : 1;
  Audio& audio = director().audio();
  if (sound_flag == 1) {
    playButtonSound();
    Balloons->setVisible(true);
    Balloons->resetSystem();
    audio.setMusicVolume(front::kMusicVolume);
    audio.setEffectsVolume(front::kEffectsVolume);
  } else {
    // Muting leaves the music running at volume 0, and hides the balloons as well as stopping
    // them. The other branch has to undo both: visible again and the system reset.
    Balloons->setVisible(false);
    Balloons->stopSystem();
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0);
  }
}

void HelloWorld::Call_ShopScreen() {
  playButtonSound();
  MoreCall1();
}

void HelloWorld::MoreCall1() { demoClass::Open_Store_Link(); }

void HelloWorld::Call_MultiLanguage() { LanguageSelection::Open_On(this); }

void HelloWorld::onBackKey() {
  director().audio().stopAllEffects();
  demoClass::Get_Activity_Instance();
}
