/*
 * Checks node geometry, coordinate conversion, child order, removal from callbacks and the source
 * of a sprite's size. Each NodeTest case runs against its own headless host, and the tests reach
 * the engine through director(). Most cases set properties on a node and compare the resulting
 * rectangle or child list with numbers worked out by hand. The sprite cases set an asset root
 * first, and a manifest or picture file where one is needed, because a sprite takes its size when
 * it is created.
 */
#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/sprite.h"
#include "service_fixtures.h"

using namespace eng;

namespace {

struct NodeTest : ::testing::Test {
  HeadlessHost host;
};

Ref<Node> box(float w, float h) {
  Ref<Node> n = Node::create();
  n->setContentSize({w, h});
  return n;
}

// Compares the edges within 1e-3, since rotation and scaling go through float arithmetic that
// rarely lands on exact values.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

}  // namespace

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  // With no anchor set the node hangs on its centre: 200 - 100 / 2 = 150 and 100 - 50 / 2 = 75.
  auto n = box(100, 50);
  n->setPosition(200, 100);
  expectRect(n->boundingBox(), 150, 75, 100, 50);
  n->setAnchorPoint({0, 0});
  expectRect(n->boundingBox(), 200, 100, 100, 50);
  // The anchor is the middle of the top edge. The x scale of 2 spreads 200 points around x = 200,
  // and the negative y scale turns the box upwards, from 100 to 150.
  n->setAnchorPoint({0.5f, 1});
  n->setScale(2, -1);  // a flipped node keeps a positive box
  expectRect(n->boundingBox(), 100, 100, 200, 50);
  n->setScale(1);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setRotation(90);
  expectRect(n->boundingBox(), 175, 50, 50, 100);
  n->setRotation(45);
  // A rotated w by h box spans (w + h) / sqrt(2) on both axes at 45 degrees, here about 106.07.
  float side = 150 / std::sqrt(2.0f);
  expectRect(n->boundingBox(), 200 - side / 2, 100 - side / 2, side, side);
  // At scale zero the box shrinks to the node's position, and because edges count as inside, it
  // still contains that one point.
  n->setScale(0);
  Rect zero = n->boundingBox();
  EXPECT_EQ(zero.size.width, 0);
  EXPECT_TRUE(zero.containsPoint({200, 100}));
}

TEST_F(NodeTest, EdgesCountForContainsAndIntersects) {
  Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.containsPoint({10, 10}));
  EXPECT_TRUE(a.containsPoint({0, 5}));
  EXPECT_FALSE(a.containsPoint({10.01f, 5}));
  EXPECT_TRUE(a.intersects(Rect(10, 10, 5, 5)));
  EXPECT_FALSE(a.intersects(Rect(10.5f, 0, 5, 5)));
}

TEST_F(NodeTest, LayersSitOnTheirCornerAndScaleAboutTheirAnchor) {
  Ref<Layer> layer = Layer::create();
  layer->setPosition(100, 0);
  expectRect(layer->boundingBox(), 100, 0, 1024, 768);
  // The anchor moves only the centre of scaling, not the layer. Its right edge stays at 100 + 1024
  // = 1124, so half width starts at 1124 - 512 = 612.
  layer->setAnchorPoint({1, 0.5f});
  layer->setScaleX(0);  // a panel collapsed onto its right edge
  expectRect(layer->boundingBox(), 1124, 0, 0, 768);
  layer->setScaleX(0.5f);
  expectRect(layer->boundingBox(), 612, 0, 512, 768);
}

TEST_F(NodeTest, CoordinatesConvertBetweenWindowDesignAndNode) {
  director().setFrameSize({2048, 1536});
  // Window y grows downwards and design y upwards, so the window's top left corner is y = 768 in
  // the design.
  EXPECT_EQ(director().windowToDesign({0, 0}), Vec2(0, 768));
  EXPECT_EQ(director().windowToDesign({2048, 1536}), Vec2(1024, 0));
  director().setFrameSize({800, 600});  // exact fit stretches each axis on its own
  // x is 400 * 1024 / 800 = 512, and y is 768 - 150 * 768 / 600 = 576.
  EXPECT_EQ(director().windowToDesign({400, 150}), Vec2(512, 576));
  EXPECT_EQ(director().designToWindow({512, 576}), Vec2(400, 150));

  auto parent = box(200, 200);
  parent->setPosition(300, 300);
  parent->setScale(2);
  auto child = box(10, 10);
  child->setPosition(50, 50);
  parent->addChild(child);
  // The parent's left edge is at 300 - 200 = 100 and the child's corner lies 50 - 5 = 45 into it,
  // doubled by the parent's scale, which gives 190.
  Vec2 world = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(world.x, 300 - 200 + 2 * 45, 1e-3);
  Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  parent->setScale(0);  // nothing maps into a collapsed node
  EXPECT_FALSE(Rect(-1e9f, -1e9f, 2e9f, 2e9f).containsPoint(child->convertToNodeSpace({0, 0})));
}

TEST_F(NodeTest, ZOrderKeepsArrivalOrderAndReorderMovesToTheFront) {
  auto parent = Node::create();
  auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  parent->addChild(a, 5);
  // The smallest int next to large positive values: a comparison that subtracted z values would
  // overflow here and sort wrongly.
  parent->addChild(b, -2147483647 - 1);
  parent->addChild(c, 5);
  parent->addChild(d, 1410065408);
  auto order = [&] {
    std::vector<Node*> v;
    for (auto& n : parent->children()) v.push_back(n);
    return v;
  };
  EXPECT_EQ(order(), (std::vector<Node*>{b, a, c, d}));
  // Reordering to the same z still counts as a new arrival, so a moves behind c.
  parent->reorderChild(a, 5);
  EXPECT_EQ(order(), (std::vector<Node*>{b, c, a, d}));
  parent->reorderChild(d, 0);
  EXPECT_EQ(order(), (std::vector<Node*>{b, d, c, a}));
}

TEST_F(NodeTest, ChildrenByTagAndRemoval) {
  auto parent = Node::create();
  auto a = Node::create();
  parent->addChild(a, 0, 100);
  EXPECT_EQ(parent->childByTag(100), a.get());
  EXPECT_EQ(a->parent(), parent.get());
  // The test keeps its own Ref to a, so the parent link can still be read after the removal.
  parent->removeChildByTag(100);
  EXPECT_EQ(parent->childByTag(100), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(NodeTest, RemovingANodeFromItsOwnCallbackIsSafe) {
  Ref<Scene> scene = Scene::create();
  director().runWithScene(scene);
  bool later = false;
  {
    // The callbacks capture a raw pointer, because a captured Ref would keep the node alive. The
    // test's own Ref ends with this block, before time advances. The timer and the action both
    // come due at 0.1 s and both remove the node, so whichever runs second must do no harm.
    Ref<Node> doomed = Node::create();
    scene->addChild(doomed);
    Node* raw = doomed.get();
    raw->scheduleOnce(
        "bye", [raw] { raw->removeFromParent(); }, 0.1);
    raw->runAction(sequence({delay(0.1), callFunc([raw] {
                               raw->removeFromParent();
                               raw->setScale(3);  // still alive until the tick ends
                             }),
                             delay(0.1), callFunc([&] { later = true; })}));
    raw->schedule(
        "tick", [raw] { raw->setRotation(raw->rotation() + 1); }, 0.05);
  }
  host.advanceSeconds(1);
  // Removal also cancels the rest of the sequence and the repeating timer, hence no later step and
  // no timers left.
  EXPECT_FALSE(later);
  EXPECT_TRUE(scene->children().empty());
  EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(NodeTest, SpriteSizeComesFromTheManifestOrAFallback) {
  Assets& assets = director().assets();
  // No picture can be found under this root, so the sizes must come from the manifest or the
  // fallback.
  assets.setRoot("/nonexistent-asset-root");
  std::string manifest = testing::TempDir() + "/sprite_size_manifest";
  {
    FILE* f = fopen(manifest.c_str(), "w");
    fputs("# name\twidth\theight\tkind\tlabel\nCS_Pause.png\t90\t80\tbutton\tPause\nbad line\n", f);
    fclose(f);
  }
  ASSERT_TRUE(assets.loadManifest(manifest));
  EXPECT_EQ(Sprite::create("CS_Pause.png")->contentSize(), Size(90, 80));
  EXPECT_EQ(Sprite::create("Unknown.png")->contentSize(), Assets::kFallbackSize);
  auto s = Sprite::create("CS_Pause.png");
  s->setImage("Unknown.png");
  EXPECT_EQ(s->contentSize(), Assets::kFallbackSize);
  // A name that leaves the asset folder gives no sprite at all, whereas an unknown name gives one
  // of fallback size.
  EXPECT_EQ(Sprite::create("../secret.png"), nullptr);
  EXPECT_EQ(Sprite::create("/etc/passwd"), nullptr);
}

TEST_F(NodeTest, AManifestSizeIsAFiniteNumberFromZero) {
  Assets& assets = director().assets();
  assets.setRoot("/nonexistent-asset-root");
  const std::string manifest = testing::TempDir() + "/finite_size_manifest";
  test::writeFile(manifest,
                  "nan.png\tnan\t10\tdecor\t-\ninf.png\t10\tinf\tdecor\t-\nminus.png\t-4\t10\tdecor\t-\n"
                  "unit.png\t10px\t10\tdecor\t-\nzero.png\t0\t0.5\tdecor\t-\nsound.mp3\t-\t-\tsound\t-\n");
  test::CapturedLog log;
  ASSERT_TRUE(assets.loadManifest(manifest));
  // A refused row leaves no entry, so the sprite falls back as if the picture were never listed.
  // Zero is a valid size, and the sound row is kept although it has dashes for sizes.
  for (const char* refused : {"nan.png", "inf.png", "minus.png", "unit.png"}) {
    EXPECT_EQ(assets.manifestEntry(refused), nullptr) << refused;
    EXPECT_EQ(Sprite::create(refused)->contentSize(), Assets::kFallbackSize) << refused;
  }
  EXPECT_TRUE(log.has(LogLevel::Warning, "manifest:1: bad size \"nan\" x \"10\""));
  EXPECT_EQ(Sprite::create("zero.png")->contentSize(), Size(0, 0.5f));
  ASSERT_NE(assets.manifestEntry("sound.mp3"), nullptr);
  EXPECT_EQ(assets.manifestEntry("sound.mp3")->kind, "sound");
}

TEST_F(NodeTest, ImageSizeComesFromTheFileWhenItExists) {
  std::string dir = testing::TempDir();
  // The smallest PNG header: signature, IHDR length and type, 300 x 200.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                               'I',  'H', 'D', 'R', 0,    0,    1,    0x2c, 0, 0, 0, 200};
  // Only 24 bytes are written, ending with the height, so the size has to be read without decoding
  // a picture. Binary mode keeps the line-end bytes in the signature unchanged.
  FILE* f = fopen((dir + "/real.png").c_str(), "wb");
  fwrite(png, 1, sizeof png, f);
  fclose(f);
  director().assets().setRoot(dir);
  EXPECT_EQ(Sprite::create("real.png")->contentSize(), Size(300, 200));
}

// Only a whole ".." path component is refused, so "a..b.png" passes. A backslash counts as a
// separator too.
TEST(AssetNames, OnlyRelativeNamesInsideTheFolder) {
  EXPECT_TRUE(isSafeAssetName("Other button.mp3"));
  EXPECT_TRUE(isSafeAssetName("fonts/Cars.ttf"));
  EXPECT_TRUE(isSafeAssetName("a..b.png"));
  EXPECT_FALSE(isSafeAssetName(""));
  EXPECT_FALSE(isSafeAssetName("/abs.png"));
  EXPECT_FALSE(isSafeAssetName("../up.png"));
  EXPECT_FALSE(isSafeAssetName("a/../../up.png"));
  EXPECT_FALSE(isSafeAssetName("a\\..\\up.png"));
}
