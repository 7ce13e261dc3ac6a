#include "readability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/label.h"
#include "eng/renderer.h"
#include "eng/sprite.h"
#include "harness.h"

namespace {

// A flat rectangle of one colour, its lower-left corner at its position.
class Plate : public eng::Node {
 public:
  static eng::Ref<Plate> create(eng::Color4 colour, eng::Rect at) {
    eng::Ref<Plate> plate(new Plate());
    plate->colour_ = colour;
    plate->setAnchorPoint({0, 0});
    plate->setPosition(at.origin);
    plate->setContentSize(at.size);
    return plate;
  }
  void draw(eng::Renderer& r, const eng::Affine& toWorld) override {
    r.drawQuad(nullptr, toWorld, {0, 0, contentSize().width, contentSize().height}, {0, 0, 1, 1}, colour_);
  }

 private:
  eng::Color4 colour_;
};

constexpr eng::Color4 kCream{255, 240, 210, 255};
constexpr eng::Color4 kNavy{30, 40, 90, 255};
constexpr eng::Color4 kPlum{120, 40, 140, 255};

eng::Sprite* addSprite(eng::Node* parent, const std::string& image, eng::Vec2 at) {
  eng::Ref<eng::Sprite> sprite = eng::Sprite::create(image);
  sprite->setPosition(at);
  parent->addChild(sprite);
  return sprite.get();
}

eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 at,
                     eng::Color3 colour = {255, 255, 255}) {
  eng::Ref<eng::Label> label = eng::Label::create(text, "Arial", size);
  label->setPosition(at);
  label->setColor(colour);
  parent->addChild(label);
  return label.get();
}

class Readability : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = eng::Layer::create();
    h_.run(eng::Scene::holding(screen_));
    h_.advanceTicks(1);
  }
  eng::Node* plate(eng::Color4 colour, eng::Rect at = {0, 0, 1024, 768}) {
    eng::Ref<Plate> p = Plate::create(colour, at);
    screen_->addChild(p);
    return p.get();
  }
  std::string faults() {
    std::string all;
    for (const std::string& f : readability::faultsOnScreen()) all += f + "\n";
    return all;
  }
  test::Harness h_;
  eng::Ref<eng::Layer> screen_;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct ContrastCase {
  const char* what;
  eng::Color4 background;
  eng::Color3 ink;
  float size;
  bool readable;
};

// White on cream is 1.1:1; grey (110) on white is 5.1:1 (small text passes), grey (145) on white 3.2:1
// (only large text passes).
TEST_F(Readability, EachLabelNeedsItsContrastAgainstWhatItCovers) {
  const std::vector<ContrastCase> cases = {
      {"white on cream", kCream, {255, 255, 255}, 40, false},
      {"white on navy", kNavy, {255, 255, 255}, 20, true},
      {"small mid grey on white", {255, 255, 255, 255}, {110, 110, 110}, 20, true},
      {"small light grey on white", {255, 255, 255, 255}, {145, 145, 145}, 20, false},
      {"large light grey on white", {255, 255, 255, 255}, {145, 145, 145}, 30, true},
  };
  for (const ContrastCase& c : cases) {
    screen_->removeAllChildren();
    plate(c.background);
    addLabel(screen_.get(), "Paused", c.size, {512, 400}, c.ink);
    const std::string found = faults();
    EXPECT_EQ(has(found, "\"Paused\""), !c.readable) << c.what << "\n" << found;
    if (!c.readable) {
      EXPECT_TRUE(has(found, "has contrast")) << c.what << "\n" << found;
    }
  }
}

TEST_F(Readability, ContrastIsMeasuredUnderTheGlyphsNotTheWholeBox) {
  // A navy band just behind the text, cream around it: the box's corners are pale, the glyphs are not.
  plate(kCream);
  plate(kNavy, {400, 380, 224, 40});
  addLabel(screen_.get(), "Star", 24, {512, 400});
  EXPECT_EQ(faults(), "");
}

TEST_F(Readability, SomethingDrawnOverALabelHidesIt) {
  plate(kNavy);
  eng::Label* time = addLabel(screen_.get(), "00:00", 30, {512, 400});
  const eng::Rect box = time->boundingBox();
  plate({255, 0, 0, 255}, {box.minX(), box.minY(), box.size.width / 3, box.size.height});  // over the first digits
  const std::string found = faults();
  EXPECT_TRUE(has(found, "\"00:00\" is ")) << found;
  EXPECT_TRUE(has(found, "hidden under something drawn over it")) << found;
}

TEST_F(Readability, LabelsThatRunTogetherOverlapUnlessOneBelongsToTheOther) {
  plate(kNavy);
  eng::Label* make = addLabel(screen_.get(), "Make", 40, {470, 400});
  const float rightOfMake = make->boundingBox().maxX();
  eng::Label* ten = addLabel(screen_.get(), "10!", 40, {0, 400});
  ten->setAnchorPoint({0, 0.5f});
  ten->setPositionX(rightOfMake - 2);  // the boxes overlap a little, as wide glyphs make them
  addLabel(screen_.get(), "far away", 40, {512, 150});
  std::string found = faults();
  EXPECT_TRUE(has(found, "\"Make\" and \"10!\" touch or overlap")) << found;
  EXPECT_FALSE(has(found, "far away")) << found;

  // A count written on its own caption is meant to lie on it.
  screen_->removeAllChildren();
  plate(kNavy);
  eng::Label* caption = addLabel(screen_.get(), "Lives", 40, {512, 400});
  addLabel(caption, "3", 40, {caption->contentSize().width / 2, caption->contentSize().height / 2});
  found = faults();
  EXPECT_FALSE(has(found, "overlap")) << found;
}

TEST_F(Readability, ALabelMustStayOnTheScreenAndInsideItsPopup) {
  plate(kNavy);
  addLabel(screen_.get(), "Subtract down each path", 40, {100, 600});
  addLabel(screen_.get(), "gone", 40, {-400, 500});                   // wholly off the screen: not shown, not judged
  addLabel(screen_.get(), "next page", 40, {1100, 400});              // mostly off it: a glimpse, not judged
  eng::Ref<Plate> page = Plate::create(kNavy, {900, 100, 400, 200});  // a page mostly off the screen
  screen_->addChild(page);
  addLabel(page.get(), "Zuza Viva", 40, {100, 100});  // the page's own name, a little over the edge
  std::string found = faults();
  EXPECT_TRUE(has(found, "\"Subtract down each path\" crosses the screen's edge")) << found;
  EXPECT_FALSE(has(found, "gone")) << found;
  EXPECT_FALSE(has(found, "next page")) << found;
  EXPECT_FALSE(has(found, "Zuza Viva")) << found;

  screen_->removeAllChildren();
  plate(kNavy);
  eng::Ref<eng::Sprite> popup = eng::Sprite::create("popup.png");  // the manifest calls it a popup
  popup->setPosition(512, 384);
  screen_->addChild(popup);
  const eng::Size size = popup->contentSize();
  eng::Label* inside = addLabel(popup.get(), "inside", 30, {size.width / 2, size.height / 2});
  addLabel(popup.get(), "Subtract down each path", 30, {size.width, size.height / 4});
  inside->setColor({0, 0, 0});
  // Drawn after the popup over its middle, a label belongs to it though it is not built on it.
  addLabel(screen_.get(), "Remember the pairs of numbers", 40, {640, 250});
  found = faults();
  EXPECT_TRUE(has(found, "\"Subtract down each path\" crosses the edge of its popup popup.png")) << found;
  EXPECT_TRUE(has(found, "\"Remember the pairs of numbers\" crosses the edge of its popup popup.png")) << found;
  EXPECT_FALSE(has(found, "\"inside\" crosses")) << found;
}

// A popup's frame is no place for its texts: a line that runs from the face onto the frame is cut where the face
// ends, though it stays inside the popup's box. A text on a picture lying over the frame (a badge pinned to the
// corner) is judged by the popup's box alone.
TEST_F(Readability, ATextOnAPopupStaysOnTheFaceInsideItsFrame) {
  plate(kCream);
  eng::Sprite* popup = addSprite(screen_.get(), "popup.png", {512, 384});
  const eng::Size size = popup->contentSize();
  popup->addChild(Plate::create(kPlum, {0, 0, size.width, size.height}));
  popup->addChild(Plate::create(kNavy, {24, 24, size.width - 48, size.height - 48}));
  addLabel(popup, "on the face", 30, {size.width / 2, size.height / 2});
  addLabel(popup, "on the frame", 30, {size.width / 2, 22});
  eng::Sprite* badge = addSprite(popup, "Total_Sum_small.png", {size.width - 30, size.height - 30});
  addLabel(badge, "7", 24, {40, 36})->setColor({0, 0, 0});  // on the badge, over the popup's frame
  std::string found = faults();
  EXPECT_TRUE(has(found, "\"on the frame\" runs onto the frame of its popup popup.png")) << found;
  EXPECT_FALSE(has(found, "\"on the face\"")) << found;
  EXPECT_FALSE(has(found, "\"7\" runs onto")) << found;

  // Without a frame the face reaches the popup's edge.
  popup->removeAllChildren();
  popup->addChild(Plate::create(kNavy, {0, 0, size.width, size.height}));
  addLabel(popup, "on the frame", 30, {size.width / 2, 22});
  found = faults();
  EXPECT_FALSE(has(found, "\"on the frame\"")) << found;
}

// A picture that stands for something (a heart, a clock) is no surface to write on: a count that touches its
// heart reads as part of it. Beside the picture the count is clear; on a tile, a surface, it is meant to be.
TEST_F(Readability, ATextKeepsClearOfThePicturesThatStandForSomething) {
  plate(kNavy);
  addSprite(screen_.get(), "heart.png", {300, 400});
  addLabel(screen_.get(), "x 3", 30, {335, 400});
  addSprite(screen_.get(), "clock.png", {700, 400});
  addLabel(screen_.get(), "x 2", 30, {790, 400});
  eng::Sprite* tile = addSprite(screen_.get(), "Path_Stage_1_Digit_Button.png", {512, 200});
  addLabel(tile, "5", 30, {tile->contentSize().width / 2, tile->contentSize().height / 2});
  const std::string found = faults();
  EXPECT_TRUE(has(found, "\"x 3\" and the picture heart.png touch or overlap")) << found;
  EXPECT_FALSE(has(found, "\"x 2\"")) << found;
  EXPECT_FALSE(has(found, "\"5\"")) << found;
}

TEST_F(Readability, WhatAPopupCoversOrDimsIsNotJudgedWhileItShows) {
  plate(kCream);
  addLabel(screen_.get(), "behind", 30, {100, 700});  // white on cream, but behind the popup
  eng::Ref<eng::Sprite> popup = eng::Sprite::create("popup.png");
  popup->setPosition(512, 384);
  screen_->addChild(popup);
  popup->addChild(Plate::create(kNavy, {0, 0, popup->contentSize().width, popup->contentSize().height}));
  addLabel(popup.get(), "Paused", 40, {popup->contentSize().width / 2, popup->contentSize().height / 2});
  addLabel(screen_.get(), "drawn after", 30, {100, 60});  // white on cream, after the popup
  const std::string found = faults();
  EXPECT_FALSE(has(found, "behind")) << found;
  EXPECT_FALSE(has(found, "Paused")) << found;
  EXPECT_TRUE(has(found, "\"drawn after\" (30 px) has contrast")) << found;
}

// A lost run's touch catcher lies over the whole board, and the big heart over part of it: the board is closed.
TEST_F(Readability, WhatAFullScreenCoverClosesIsNotJudged) {
  plate(kCream);
  addLabel(screen_.get(), "x 3", 24, {512, 400});  // white on cream, under the cover
  eng::Ref<eng::Sprite> cover = eng::Sprite::create("Transparent_Ipad.png");
  cover->setPosition(512, 384);
  screen_->addChild(cover);
  plate(kNavy, {490, 380, 15, 60});  // over part of it
  addLabel(screen_.get(), "over the cover", 30, {512, 100});
  const std::string found = faults();
  EXPECT_FALSE(has(found, "\"x 3\"")) << found;
  EXPECT_TRUE(has(found, "\"over the cover\" (30 px) has contrast")) << found;

  cover->setVisible(false);
  EXPECT_TRUE(has(faults(), "\"x 3\"")) << "without the cover the label is judged";
}

TEST_F(Readability, ALabelWhollyUnderSomethingOpaqueIsNotShown) {
  plate(kNavy);
  addLabel(screen_.get(), "underneath", 30, {512, 400});
  plate(kCream, {300, 300, 424, 200});
  EXPECT_EQ(faults(), "");
}

TEST_F(Readability, HiddenBlankAndTransparentLabelsAreNotJudged) {
  plate(kCream);
  addLabel(screen_.get(), "hidden", 30, {512, 600})->setVisible(false);
  addLabel(screen_.get(), "faded out", 30, {512, 500})->setOpacity(0);
  addLabel(screen_.get(), "  ", 30, {512, 400});
  eng::Ref<eng::Node> folded = eng::Node::create();
  folded->setVisible(false);
  screen_->addChild(folded);
  addLabel(folded.get(), "inside a hidden node", 30, {512, 300});
  EXPECT_EQ(faults(), "");
}

}  // namespace
