/*
 * Builds the game selection and turns one tap on a card into a change to that game's mode menu.
 * init() counts the stars, then builds cards, labels and buttons in that order, because the labels
 * are placed on the cards and show the counted totals. The cards start disabled until setTouchOn()
 * runs from a timer. Selection() then stores the game number in which_main_view, the variable the
 * mode menu reads to know its game, and schedules Navigation(), which replaces the scene.
 */
#include "frame/level_screen.h"

#include <string>
#include <vector>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/design_units.h"
#include "frame/front_screen_parts.h"
#include "frame/game_state.h"
#include "frame/hello_world.h"
#include "frame/language_selection.h"
#include "frame/layout.h"
#include "frame/level_screen_2.h"
#include "frame/node_building.h"
#include "frame/page_scroll_layer.h"
#include "frame/settings_keys.h"
#include "frame/star_sums.h"

using namespace eng;
using design_units::designPoint;

namespace {

// Equal to the delay inside dropIn(): the cards accept taps as the buttons start to rise, and the
// buttons reach their places about a second later.
constexpr double kCardsWait = 1.0;
constexpr double kNavigationDelay = 1.0;
constexpr char kFont[] = "Cars";
constexpr float kTotalFontSize = 40;
constexpr float kNameFontSize = 25;
constexpr float kNamePanelRise = 300;
const Rect kPagerTouchRect{10, 40, 1024, 500};

// A game's name on its panel: the label box is the panel less `boxCut` in height, centred `drop` below the
// panel's middle.
struct CardName {
  const char* text;
  float boxCut;
  float drop;
};
// Both layouts start the text at the same height. For a panel of height H, a full box centred 25
// lower has its top at H - 25, and a box 50 shorter centred on the panel also has its top at H -
// 25.
const CardName kCardNames[LevelScreen::kGames] = {{"Shape Sums", 0, 25}, {"Zuza Viva", 50, 0}, {"Dorudu Redi", 50, 0}};

// The per-mode star sums and the game totals of all three games, from the best stars in the store.
void countStarTotals() {
  const Settings& store = director().settings();
  for (int game = 1; game <= keys::kGames; ++game) {
    // The array counts modes from 0 while the star variables count them from 1, hence the mode - 1
    // below.
    const std::array<int, 4> modes = star_sums::modeStars(store, game);
    int total = 0;
    for (int mode = 1; mode <= 4; ++mode) {
      *game_state::selectionStars(game, mode) = modes[mode - 1];
      total += modes[mode - 1];
    }
    *game_state::gameStars(game) = total;
  }
}

// The menu holding `button` waits a second 1000 units below its place, then bounces up to it.
void dropIn(MenuItem* button, Vec2 from, Vec2 to) {
  // It is the menu that moves, not the button, so the button must be alone in its menu or its
  // neighbours would move along.
  Node* menu = button->parent();
  menu->setPosition(from);
  menu->runAction(sequence({delay(1.0), easeBounceOut(moveTo(1.0, to))}));
}

}  // namespace

Ref<LevelScreen> LevelScreen::create() {
  Ref<LevelScreen> layer(new LevelScreen());
  if (!layer->init()) return nullptr;
  return layer;
}

Ref<Scene> LevelScreen::scene() { return Scene::holding(create()); }

bool LevelScreen::init() {
  // Zero means that no game is picked. Selection() accepts a tap only in this state, so a new
  // visit has to start from it.
  Picked_Game = 0;
  which_main_view = 0;
  setTouchEnabled(false);
  setBackKeyEnabled(true);
  demoClass::VYXPromotion_ShowMoreButton();
  front::startScreenMusic("Glimbery Sums_Screen 2.mp3");

  Sprite* background = front::addSprite(this, "LevelScreen_Bg_Ipad.png", designPoint({512, 384}));
  Sprite* overlay = front::addSprite(this, "Transparent_Ipad.png", designPoint({512, 384}));
  if (!background || !overlay) return false;
  background->setScale(POSX, POSY);
  overlay->setScale(POSX, POSY);

  // Has to come before Build_Card_Labels(), which prints the game totals filled in here.
  countStarTotals();
  if (!Build_Cards() || !Build_Card_Labels() || !Build_Buttons()) return false;

  LevelScreen_Scroll_Enable = true;
  scheduleOnce(&LevelScreen::setTouchOn, kCardsWait);
  return true;
}

bool LevelScreen::Build_Cards() {
  std::vector<Ref<MenuItem>> items;
  for (int game = 1; game <= kGames; ++game) {
    std::string image = "Level_" + std::to_string(game) + ".png";
    Ref<MenuItemImage> card = MenuItemImage::create(image, image, [this](MenuItem* item) { Selection(item); });
    if (!card) return false;
    card->setScale(POSX, POSY);
    // Selection() gets only the tapped item, so the tag is how it learns the game, 1 to 3.
    card->setTag(game);
    Size size = card->contentSize();
    Name_Panels[game - 1] =
        front::addSprite(card, "Pannel_LevelName.png", {size.width / 2, size.height / 2 + kNamePanelRise});
    if (!Name_Panels[game - 1]) return false;
    // No tap may pick a game during the opening wait; setTouchOn() enables the cards again.
    card->setEnabled(false);
    Cards[game - 1] = card;
    items.push_back(card);
  }
  // The list is moved into the pager and must not be used afterwards. Later steps reach the cards
  // through Cards, filled in the loop above.
  Ref<PageScrollLayer> pager = PageScrollLayer::create(std::move(items), kPagerTouchRect);
  if (!pager) return false;
  addChild(pager);
  Pager = pager;
  scroll = Pager;
  return true;
}

bool LevelScreen::Build_Card_Labels() {
  // The first card's size places the totals of all three, so the card pictures need the same size
  // for the numbers to sit alike.
  Size cardSize = Cards[0]->contentSize();
  for (int game = 1; game <= kGames; ++game) {
    Ref<Label> total = Label::create(std::to_string(*game_state::gameStars(game)), kFont, kTotalFontSize);
    if (!total) return false;
    total->setPosition(cardSize.width / 2.1f, cardSize.height / 1.1f);
    Cards[game - 1]->addChild(total);
    Total_Labels[game - 1] = total;

    const CardName& name = kCardNames[game - 1];
    Sprite* panel = Name_Panels[game - 1];
    Size panelSize = panel->contentSize();
    Ref<Label> label = Label::create(name.text, kFont, kNameFontSize, {panelSize.width, panelSize.height - name.boxCut},
                                     TextAlignment::Center, VerticalAlignment::Top);
    if (!label) return false;
    label->setPosition(panelSize.width / 2, panelSize.height / 2 - name.drop);
    panel->addChild(label);
    Name_Labels[game - 1] = label;
  }
  return true;
}

bool LevelScreen::Build_Buttons() {
  Back_Button = nodes::addLoneButton(this, "Setting_Back.png", {}, kButtonsZ, [this](MenuItem*) { Call_Back(); });
  MultiLanguage_Button = nodes::addLoneButton(this, "Setting_Multilanguage.png", {}, kButtonsZ,
                                              [this](MenuItem*) { Call_MultiLanguage(); });
  if (!Back_Button || !MultiLanguage_Button) return false;
  Back_Button->setScale(POSSCALE);
  MultiLanguage_Button->setScale(POSSCALE);
  dropIn(Back_Button, designPoint({60, -300}), designPoint({60, 700}));
  // Never in view: the language popup has no opener a player can reach from here.
  dropIn(MultiLanguage_Button, designPoint({100000, 99000}), designPoint({100000, 100000}));
  return true;
}

void LevelScreen::setTouchOn() {
  // The layer's own touch stays off even here; what comes on is the cards, enabled one by one
  // below.
  setTouchEnabled(false);
  LevelScreen_Scroll_Enable = false;
  for (MenuItemImage* card : Cards) card->setEnabled(true);
}

void LevelScreen::Selection(MenuItem* item) {
  // A second tap during the wait before Navigation() ends here, so it can neither change the game
  // nor schedule another scene change.
  if (Picked_Game != 0) return;
  Picked_Game = item->tag();
  if (Picked_Game < 1 || Picked_Game > kGames) return;
  which_main_view = Picked_Game;
  director().audio().playEffect("Sparkling.m4a");
  // The firework is decoration: when it cannot be created, the pick carries on without it.
  if (ParticleSystem* firework = front::addParticles(this, "fireworkstars.plist", designPoint({512, 384}), kFireworkZ))
    firework->setScale(POSX, POSY);
  scheduleOnce(&LevelScreen::Navigation, kNavigationDelay);
  log(LogLevel::Debug, "You Are in Level %d", Picked_Game);
}

void LevelScreen::Navigation() {
  setTouchEnabled(false);
  // The pager's touch is switched off by its own call, next to the layer's, so that the cards
  // cannot be dragged while the scene changes.
  Pager->setPagerTouchEnabled(false);
  director().replaceScene(LevelScreen_2::scene());
}

void LevelScreen::Call_Back() {
  playButtonSound();
  director().replaceScene(HelloWorld::scene());
}

void LevelScreen::Call_MultiLanguage() { LanguageSelection::Open_On(this); }

void LevelScreen::onBackKey() {
  director().audio().stopAllEffects();
  // Switched off before the scene is replaced, so that a second press of the key does not ask for
  // the title again.
  setBackKeyEnabled(false);
  director().replaceScene(HelloWorld::scene());
}
