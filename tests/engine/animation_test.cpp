/*
 * Checks which image a sprite shows on each tick of an animation. shownOver() advances one tick at
 * a time and notes the image after it, and repeated() spells out the expected list from runs, so
 * the tick of each change is compared and not only the order of the images. A tick is a sixtieth
 * of a second.
 */
#include "eng/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/sprite.h"

using namespace eng;

namespace {

struct AnimationTest : ::testing::Test {
  HeadlessHost host;
  Ref<Scene> scene = Scene::create();
  Ref<Sprite> sprite = Sprite::create("eye_open.png");

  void SetUp() override {
    scene->addChild(sprite);
    director().runWithScene(scene);
  }

  // The image the sprite shows after each of the next `ticks` ticks.
  std::vector<std::string> shownOver(int ticks) {
    std::vector<std::string> shown;
    for (int i = 0; i < ticks; ++i) {
      host.advanceTicks(1);
      shown.push_back(sprite->image());
    }
    return shown;
  }
};

std::vector<std::string> repeated(const std::vector<std::pair<std::string, int>>& runs) {
  std::vector<std::string> out;
  for (const auto& [image, count] : runs) out.insert(out.end(), count, image);
  return out;
}

}  // namespace

TEST_F(AnimationTest, ShowsEachFrameForItsDelayThenTheOriginalAgain) {
  ActionRef action = animate({"a.png", "b.png", "c.png"}, 0.1);
  EXPECT_DOUBLE_EQ(action->duration(), 0.3);
  sprite->runAction(action);
  // 0.1 s is 6 ticks, and tick 6 already shows the second image, so the first has only ticks 1 to
  // 5. The second has 6 to 11, the third 12 to 17, and the original is back on tick 18.
  EXPECT_EQ(shownOver(19), repeated({{"a.png", 5}, {"b.png", 6}, {"c.png", 6}, {"eye_open.png", 2}}));
  EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(AnimationTest, WithoutRestoreItKeepsTheLastFrame) {
  sprite->runAction(animate({"a.png", "b.png"}, 0.25, false));
  EXPECT_EQ(shownOver(31), repeated({{"a.png", 14}, {"b.png", 17}}));
  EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(AnimationTest, ABlinkRepeatsAndAlwaysEndsOnTheOpenEye) {
  // The delay is 180 ticks and the blink 12, so the rounds start 192 ticks apart and the eye shuts
  // on ticks 180 and 372.
  sprite->runAction(repeatForever(sequence({delay(3.0), animate({"eye_shut.png", "eye_open.png"}, 0.1)})));
  host.advanceTicks(179);
  EXPECT_EQ(sprite->image(), "eye_open.png");
  EXPECT_EQ(shownOver(13), repeated({{"eye_shut.png", 6}, {"eye_open.png", 7}}));
  // The second blink: 3.2 s after the first.
  host.advanceTicks(179);
  EXPECT_EQ(sprite->image(), "eye_open.png");
  host.advanceTicks(1);
  EXPECT_EQ(sprite->image(), "eye_shut.png");
  host.advanceTicks(12);
  EXPECT_EQ(sprite->image(), "eye_open.png");
}

TEST_F(AnimationTest, EdgeCasesFinishWithoutHarm) {
  sprite->runAction(animate({}, 0.1));
  host.advanceTicks(1);
  EXPECT_EQ(sprite->image(), "eye_open.png");
  EXPECT_EQ(sprite->numberOfRunningActions(), 0);

  // A delay that is zero, negative or not finite makes the duration 0, and one tick then ends on
  // the last image. The image is put back after each round, or the next could pass on what this
  // one left.
  for (double badDelay : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(badDelay);
    ActionRef action = animate({"a.png", "b.png"}, badDelay, false);
    EXPECT_EQ(action->duration(), 0);
    sprite->runAction(action);
    host.advanceTicks(1);
    EXPECT_EQ(sprite->image(), "b.png");
    sprite->setImage("eye_open.png");
  }

  // A node that is no sprite has no image to change, but the action must still run out.
  Ref<Node> plain = Node::create();
  scene->addChild(plain);
  plain->runAction(animate({"a.png"}, 0.1));
  host.advanceTicks(6);
  EXPECT_EQ(plain->numberOfRunningActions(), 0);
}
