/*
 * Draws small scenes through the eng renderer and checks the resulting pixels: where nodes land,
 * in what order and opacity they blend, what saved files hold and how frames are cleared, resized
 * and copied. Tests write their images into a temporary asset folder, build nodes under a scene,
 * then render or save it and sample the picture at points given in units with y upward. Simpler
 * tests compare a few colours worked out by hand. The BusyFrame and ManySprites fixtures instead
 * draw one crowded scene twice, with other thread counts, surface formats or kernels, and demand
 * identical pixels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "eng/director.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "eng/picture.h"
#include "eng/raster_kernels.h"
#include "eng/sprite.h"
#include "render_fixture.h"

using namespace eng;
using test::colourNear;
using test::KernelChoice;
using test::kTransparent;

namespace {

// The three channels differ in each of red and blue, so swapped channels or a mix of the two would
// show up as a wrong colour.
constexpr Color4 kRed{220, 30, 40, 255};
constexpr Color4 kBlue{20, 40, 210, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

// Base of the tests here: it gives each one the same four 20 x 10 images and an empty scene to
// fill. Positions in the tests rely on that size: a sprite with a centred anchor at (100, 200)
// covers 90..110 by 195..205.
class Render : public test::RenderFixture {
 protected:
  Render() {
    // 20 x 10: red on its left half, blue on its right, so turns and flips show.
    writeImage("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    writeImage("red.png", 20, 10, kRed);
    writeImage("blue.png", 20, 10, kBlue);
    writeImage("white.png", 20, 10, kWhite);
  }
  Ref<Scene> scene_ = Scene::create();

  // Puts a sprite under `parent`, or under the fixture's scene when none is given. The local
  // reference ends on return, so the raw pointer handed back stays valid only because the parent's
  // child list keeps the sprite alive; don't use it after the sprite leaves the tree.
  Sprite* add(const std::string& image, Vec2 at, Node* parent = nullptr, int z = 0) {
    Ref<Sprite> s = Sprite::create(image);
    s->setPosition(at);
    (parent ? parent : scene_.get())->addChild(s, z);
    return s;
  }
};

// How many pixels of two pictures of one size differ.
int differingPixels(SDL_Surface* a, SDL_Surface* b) {
  // Compares whole 32-bit words, so both pictures need the same 4-byte format, and the loop takes
  // its bounds from `a`: `b` must be at least as large. Rows are found through each surface's own
  // pitch, since the two may be padded differently.
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint32*>(a->pixels) + y * (a->pitch / 4);
    const auto* rowB = static_cast<const Uint32*>(b->pixels) + y * (b->pitch / 4);
    for (int x = 0; x < a->w; ++x) differing += rowA[x] != rowB[x];
  }
  return differing;
}

TEST_F(Render, SavedPictureShowsTheSpriteOnATransparentCanvas) {
  add("red.png", {100, 200});  // covers x 90..110, y 195..205
  const std::string path = assets_.file("shot.png");
  ASSERT_TRUE(saveNodeAsPng(scene_, path));

  test::SurfacePtr picture(IMG_Load(path.c_str()), &SDL_FreeSurface);
  ASSERT_TRUE(picture) << SDL_GetError();
  test::SurfacePtr argb(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  EXPECT_EQ(argb->w, 1024);
  EXPECT_EQ(argb->h, 768);
  // Pixel centres lie at .5, so a sprite edge at x 90 falls between two pixels: 90.5 is the first
  // column inside and 89.5, sampled below, the last one outside. An offset of a single pixel in
  // either direction therefore fails.
  EXPECT_TRUE(colourNear(test::pixelAt(argb.get(), {100.5f, 200.5f}), kRed));
  EXPECT_TRUE(colourNear(test::pixelAt(argb.get(), {90.5f, 195.5f}), kRed));
  EXPECT_TRUE(colourNear(test::pixelAt(argb.get(), {109.5f, 204.5f}), kRed));
  for (Vec2 outside : {Vec2{89.5f, 200}, Vec2{110.5f, 200}, Vec2{100, 194.5f}, Vec2{100, 205.5f}, Vec2{500, 500}})
    EXPECT_TRUE(colourNear(test::pixelAt(argb.get(), outside), kTransparent)) << outside.x << "," << outside.y;
}

// Images decode to several pixel formats; each draws its own colours (translucent ones as far as 8-bit
// premultiplied alpha keeps them).
TEST_F(Render, ImagesOfEveryPixelFormatDrawTheirColours) {
  // Two opaque and two translucent colours. Formats without alpha keep only the RGB part, so for
  // them the last two are expected opaque.
  const Color4 colours[] = {{250, 10, 20, 255}, {5, 200, 90, 255}, {30, 60, 240, 200}, {255, 255, 0, 77}};
  const struct {
    const char* name;
    uint32_t format;
    bool alpha;
  } files[] = {{"rgba.png", SDL_PIXELFORMAT_ABGR8888, true},
               {"rgb.png", SDL_PIXELFORMAT_RGB24, false},
               {"palette.png", SDL_PIXELFORMAT_INDEX8, false}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    test::SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    for (int x = 0; x < 4; ++x) {
      const Color4 c = colours[x];
      static_cast<Uint32*>(image->pixels)[x] = SDL_MapRGBA(image->format, c.r, c.g, c.b, c.a);
    }
    // The palette image is built by hand, with pixel x holding index x and entry x holding colour
    // x, so its colours are exact instead of being fitted to some ready-made palette.
    test::SurfacePtr file(f.format == SDL_PIXELFORMAT_INDEX8 ? SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 8, f.format)
                                                             : SDL_ConvertSurfaceFormat(image.get(), f.format, 0),
                          &SDL_FreeSurface);
    if (file && f.format == SDL_PIXELFORMAT_INDEX8) {
      SDL_Color palette[4];
      for (int x = 0; x < 4; ++x) {
        palette[x] = {colours[x].r, colours[x].g, colours[x].b, 255};
        static_cast<Uint8*>(file->pixels)[x] = static_cast<Uint8>(x);
      }
      SDL_SetPaletteColors(file->format->palette, palette, 0, 4);
    }
    ASSERT_TRUE(file) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(file.get(), assets_.file(f.name).c_str()), 0) << SDL_GetError();
    test::SurfacePtr decoded(IMG_Load(assets_.file(f.name).c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(decoded);
    // Were the decoder to widen each file to 32 bits, the three cases would all exercise the same
    // drawing path; this keeps them distinct.
    EXPECT_EQ(SDL_BITSPERPIXEL(decoded->format->format), SDL_BITSPERPIXEL(f.format)) << "decoded as it was saved";
    Ref<Scene> scene = Scene::create();
    // Scaling by 100 turns the 4 x 1 image into 400 x 100, starting at x = 512 - 200 = 312. The
    // samples at 362, 462, 562 and 662 are the middles of the four blocks, far from any edge.
    add(f.name, {512, 384}, scene)->setScale(100);
    const test::SurfacePtr picture = render(scene, 2);
    for (int x = 0; x < 4; ++x) {
      Color4 want = colours[x];
      if (!f.alpha) want.a = 255;
      // Opaque colours must match with no slack; translucent ones may be off by one, since
      // multiplying by alpha and dividing again rounds.
      EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {512 - 200 + 100 * float(x) + 50, 384}), want, want.a < 255))
          << SDL_GetPixelFormatName(decoded->format->format) << ", pixel " << x;
    }
  }
}

// The file holds exactly the pixels drawn, translucent ones included, whatever the compression.
TEST_F(Render, SavedPictureHoldsEveryPixelAsDrawn) {
  // The casts wrap at 256, so neighbouring pixels differ sharply and alpha takes nearly every
  // value; a lossy step or a shifted row in the saved file could hardly go unnoticed.
  writeImage("ramp.png", 300, 200, [](int x, int y) {
    return Color4{uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(x * 7 + y)};
  });
  add("ramp.png", {400, 300})->setRotation(10);
  add("halves.png", {600, 500})->setOpacity(100);
  const std::string path = assets_.file("exact.png");
  ASSERT_TRUE(saveNodeAsPng(scene_, path));

  test::SurfacePtr loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
  ASSERT_TRUE(loaded) << SDL_GetError();
  EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(loaded->format->format));
  test::SurfacePtr file(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  // The same scene drawn again serves as the reference, so this test also depends on two drawings
  // of one scene being identical.
  const test::SurfacePtr drawn = render(scene_);
  ASSERT_TRUE(file && drawn);
  ASSERT_EQ(file->w, drawn->w);
  ASSERT_EQ(file->h, drawn->h);
  int differing = 0, translucent = 0;
  for (int y = 0; y < drawn->h; ++y)
    for (int x = 0; x < drawn->w; ++x) {
      const Uint32 want = static_cast<const Uint32*>(drawn->pixels)[y * (drawn->pitch / 4) + x];
      differing += static_cast<const Uint32*>(file->pixels)[y * (file->pitch / 4) + x] != want;
      translucent += (want >> 24) > 0 && (want >> 24) < 255;
    }
  EXPECT_EQ(differing, 0);
  // Guards the comparison itself: an almost empty or fully opaque picture would match its file
  // without testing translucent pixels.
  EXPECT_GT(translucent, 10000);
}

// Android bitmaps take the frame as R, G, B, A bytes, rows packed; an odd size shows any row padding.
TEST_F(Render, RgbaCopyHoldsTheImageRowByRow) {
  writeImage("ramp.png", 300, 200, [](int x, int y) { return Color4{uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255}; });
  add("ramp.png", {400, 300})->setRotation(10);
  Sprite* faint = add("halves.png", {600, 500});
  faint->setOpacity(100);
  faint->setScale(4);
  // Both sides are odd and differ in shape from the scene's 1024 x 768, so the picture is squeezed
  // unevenly. The faint sprite, 80 x 40 units, still covers about 23 x 10 pixels, enough for the
  // translucent count below.
  auto r = SdlRenderer::createOffscreen({301, 203});
  ASSERT_TRUE(r);
  r->clear({0, 0, 0, 0});
  r->drawTree(scene_);
  EXPECT_EQ(r->pixelSize(), Size(301, 203));
  const size_t bytes = 301 * 203 * 4;
  // The eight extra bytes are a guard: 301 * 203 * 4 = 244412 bytes belong to the image, and the
  // last check wants the remaining eight unchanged at 0xCD.
  std::vector<uint8_t> rgba(bytes + 8, 0xCD);  // what lies past the end must stay
  r->copyRgba(rgba.data());
  const test::SurfacePtr argb = r->copyImage();
  int opaque = 0, translucent = 0, empty = 0, wrong = 0;
  for (int y = 0; y < 203; ++y)
    for (int x = 0; x < 301; ++x) {
      const Uint32 want = static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
      // Rows are addressed as exactly 301 pixels apart, while the surface is read by its pitch. If
      // the copy kept any padding, the rows would drift apart and `wrong` would grow.
      const uint8_t* got = &rgba[(static_cast<size_t>(y) * 301 + x) * 4];
      const uint8_t alpha = want >> 24;
      wrong += got[3] != alpha;
      if (alpha == 255) {
        ++opaque;
        wrong += got[0] != ((want >> 16) & 0xFF) || got[1] != ((want >> 8) & 0xFF) || got[2] != (want & 0xFF);
      } else if (alpha == 0) {
        ++empty;
        wrong += got[0] != 0 || got[1] != 0 || got[2] != 0;
      } else {
        ++translucent;
        // The surface holds plain colours and the copy holds colours already multiplied by alpha,
        // so translucent pixels are not compared value by value. What must hold is that no channel
        // exceeds alpha: at opacity 100, for instance, a channel of 220 becomes about 86.
        wrong += got[0] > alpha || got[1] > alpha || got[2] > alpha;  // premultiplied
      }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(opaque, 1000);
  EXPECT_GT(translucent, 20);
  EXPECT_GT(empty, 1000);
  EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + bytes, rgba.end()), std::vector<uint8_t>(8, 0xCD));
}

// One way of placing the two-coloured sprite inside its layer. The name doubles as the test's
// suffix, so it must be unique and made of letters and digits.
struct Placement {
  const char* name;
  Vec2 position, anchor;
  float scaleX, scaleY, rotation;
};

// Runs the body below once per Placement, with the images and helpers of Render at hand.
class Transforms : public Render, public ::testing::WithParamInterface<Placement> {};

// Every pixel lands where the node's own transform puts the image's point, and nothing outside its box.
TEST_P(Transforms, PixelsLandInsideTheNodesBox) {
  const Placement& p = GetParam();
  Ref<Layer> layer = Layer::create();
  layer->setPosition(30, 20);  // a layer places its lower-left corner
  scene_->addChild(layer);
  Sprite* s = add("halves.png", p.position, layer);
  s->setAnchorPoint(p.anchor);
  s->setScale(p.scaleX, p.scaleY);
  s->setRotation(p.rotation);
  auto r = render(scene_);
  ASSERT_TRUE(r);
  // The points are in the image's own 20 x 10 space: x below 10 is red, above is blue. Mapping
  // them through the node's convertToWorldSpace ties the drawing to the same transform that game
  // code would query, whatever the flip or turn.
  for (Vec2 local : {Vec2{3, 2}, Vec2{7, 8}, Vec2{5, 5}})
    EXPECT_TRUE(colourNear(test::pixelAt(r.get(), s->convertToWorldSpace(local)), kRed)) << local.x << "," << local.y;
  for (Vec2 local : {Vec2{13, 2}, Vec2{17, 8}, Vec2{15, 5}})
    EXPECT_TRUE(colourNear(test::pixelAt(r.get(), s->convertToWorldSpace(local)), kBlue)) << local.x << "," << local.y;
  // The box is relative to the layer. Converting its origin alone is enough because the layer is
  // merely moved by (30, 20); with a scaled or turned layer the size would need converting too.
  Rect box = s->boundingBox();
  box.origin = layer->convertToWorldSpace(box.origin);
  const Rect ink = test::inkBox(r.get());
  ASSERT_GT(ink.size.width, 0);
  // One pixel of slack on each side allows for edges that fall inside a pixel, as they do with the
  // 30 and 135 degree turns.
  EXPECT_GE(ink.minX(), box.minX() - 1);
  EXPECT_LE(ink.maxX(), box.maxX() + 1);
  EXPECT_GE(ink.minY(), box.minY() - 1);
  EXPECT_LE(ink.maxY(), box.maxY() + 1);
}

// Negative scales flip, and the last case joins a flip with a negative turn, where applying the
// two in the wrong order would exchange or displace the colours.
INSTANTIATE_TEST_SUITE_P(Render, Transforms,
                         ::testing::Values(Placement{"plain", {200, 300}, {0.5f, 0.5f}, 1, 1, 0},
                                           Placement{"anchorCorner", {200, 300}, {0, 0}, 1, 1, 0},
                                           Placement{"anchorTopRight", {200, 300}, {1, 1}, 1, 1, 0},
                                           Placement{"scaled", {400, 300}, {0.5f, 0.5f}, 3, 2, 0},
                                           Placement{"flippedX", {400, 300}, {0.5f, 0.5f}, -2, 2, 0},
                                           Placement{"flippedY", {400, 300}, {0.5f, 0.5f}, 2, -2, 0},
                                           Placement{"turned90", {300, 300}, {0.5f, 0.5f}, 2, 2, 90},
                                           Placement{"turned30", {300, 300}, {0.2f, 0.7f}, 3, 3, 30},
                                           Placement{"turnedAndFlipped", {300, 300}, {0.5f, 0.5f}, -3, 2, -135}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Render, ClockwiseTurnPutsTheLeftHalfOnTop) {
  // Unturned, the 80 x 40 sprite has red on the left. A clockwise quarter turn carries the left
  // side to the top, so red is expected 20 units above the centre and blue 20 below; a turn the
  // other way would swap them.
  Sprite* s = add("halves.png", {500, 400});
  s->setScale(4);
  s->setRotation(90);
  auto r = render(scene_);
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {500.5f, 420.5f}), kRed));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {500.5f, 380.5f}), kBlue));
}

TEST_F(Render, HiddenNodesAndTheirChildrenAreNotDrawn) {
  Sprite* parent = add("red.png", {100, 100});
  // A child's position counts from its parent's lower-left corner, here (90, 95), which gives
  // (150, 100).
  add("blue.png", {60, 5}, parent);  // its child, drawn right of it at about (150, 100)
  Sprite* other = add("white.png", {400, 100});

  other->setVisible(false);
  auto r = render(scene_);
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {100.5f, 100.5f}), kRed));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {150.5f, 100.5f}), kBlue));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {400.5f, 100.5f}), kTransparent));

  parent->setVisible(false);
  r = render(scene_);
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {100.5f, 100.5f}), kTransparent));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {150.5f, 100.5f}), kTransparent));
}

TEST_F(Render, NegativeZChildrenGoUnderTheirParentTheRestOver) {
  // Child position (10, 5) is the centre of the 20 x 10 parent, and the images are the same size,
  // so whichever is drawn later hides the other completely and one sample tells the order.
  Sprite* under = add("red.png", {100, 100});
  add("blue.png", {10, 5}, under, -1);  // covers its parent entirely
  Sprite* over = add("red.png", {300, 100});
  add("blue.png", {10, 5}, over, 0);
  add("white.png", {500, 100}, nullptr, 3);
  add("red.png", {500, 100}, nullptr, 3);   // same z, added later: in front
  add("blue.png", {500, 100}, nullptr, 2);  // lower z: behind both

  auto r = render(scene_);
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {100.5f, 100.5f}), kRed));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {300.5f, 100.5f}), kBlue));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {500.5f, 100.5f}), kRed));
}

TEST_F(Render, OpacityAndColourApplyToTheNodeAlone) {
  add("white.png", {100, 100})->setScale(4);
  Sprite* faded = add("blue.png", {100, 100});
  faded->setOpacity(128);
  Sprite* alone = add("red.png", {300, 100});
  alone->setOpacity(128);
  Sprite* invisible = add("white.png", {500, 100});
  invisible->setOpacity(0);
  Sprite* child = add("white.png", {10, 5}, invisible);  // over its parent; keeps its own opacity
  child->setColor({255, 0, 0});

  auto r = render(scene_);
  // Blue at half over white.
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {100.5f, 100.5f}), {137, 147, 232, 255}, 1));
  // Half-transparent on the transparent canvas: colour kept (to rounding), alpha halved.
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {300.5f, 100.5f}), {kRed.r, kRed.g, kRed.b, 128}, 1));
  // A white image tinted red, fully opaque under a parent of opacity 0.
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {500.5f, 100.5f}), {255, 0, 0, 255}));
}

// How many pixels are covered, and how many of them do not have exactly the alpha `expected`.
std::pair<int, int> coverage(SDL_Surface* picture, Uint32 expected) {
  // `covered` counts every pixel with nonzero alpha. Passing 0 as `expected` is fine for callers
  // that need the first number alone, as `wrong` then equals `covered`.
  int covered = 0, wrong = 0;
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      const Uint32 alpha = test::alphaAt(picture, x, y);
      covered += alpha != 0;
      wrong += alpha != 0 && alpha != expected;
    }
  return {covered, wrong};
}

// Two triangles of a quad share their diagonal: a half-transparent quad must not be darker along it.
TEST_F(Render, EveryPixelOfAQuadIsBlendedOnce) {
  Sprite* s = add("white.png", {512, 384});
  s->setScale(23.3f, 17.1f);
  s->setRotation(31);
  s->setOpacity(100);
  // Opacity 100 on an opaque image must leave alpha 100 everywhere. A pixel filled by both
  // triangles would reach 100 + 100 * 155/255, about 161, and count as wrong; the area check below
  // catches the opposite mistake, a missing diagonal.
  const auto [covered, wrong] = coverage(render(scene_).get(), 100);
  EXPECT_EQ(wrong, 0);
  // The quad's area in pixels, give or take its rim.
  EXPECT_NEAR(covered, 20 * 23.3 * 10 * 17.1, 20 * 23.3 + 10 * 17.1);
}

TEST_F(Render, AdjacentQuadsLeaveNoGapAndNoOverlap) {
  // Two 10 x 10 halves of a turned rectangle, meeting at a fractional point: their common edge is filled once.
  for (float anchorX : {1.0f, 0.0f}) {
    // Anchor x 1 makes the first square end at the shared point and anchor x 0 makes the second
    // begin there. Their common edge is thus computed from two different sets of corners, yet has
    // to come out the same for both fills.
    Sprite* s = add("white.png", {300.3f, 300.7f});
    s->setAnchorPoint({anchorX, 0.5f});
    s->setScale(0.5f, 1);
    s->setRotation(17);
    s->setOpacity(100);
  }
  const auto [covered, wrong] = coverage(render(scene_).get(), 100);
  EXPECT_EQ(wrong, 0);
  EXPECT_NEAR(covered, 200, 25);
}

TEST_F(Render, EdgesThroughPixelCentresBelongToOneQuad) {
  // Four 10 x 10 squares whose edges and diagonals run through pixel centres.
  for (Vec2 corner : {Vec2{100.5f, 100.5f}, Vec2{110.5f, 100.5f}, Vec2{100.5f, 110.5f}, Vec2{110.5f, 110.5f}}) {
    Sprite* s = add("white.png", corner);
    s->setAnchorPoint({0, 0});
    s->setScale(0.5f, 1);
    s->setOpacity(100);
  }
  const auto [covered, wrong] = coverage(render(scene_).get(), 100);
  EXPECT_EQ(wrong, 0);
  // Along one axis the squares span 100.5 to 120.5, which touches 21 pixel centres. Each square
  // owns only one of its two opposite edges, so 20 are filled, and 20 * 20 = 400. Filling both
  // edges would give more pixels and doubled alpha on the seams.
  EXPECT_EQ(covered, 400);
}

TEST_F(Render, MissingImageDrawsAPlaceholderOfItsListedSize) {
  // No ghost.png is ever written; the manifest line alone names it, with width 40 and height 30
  // after the name.
  test::writeFile(assets_.file("manifest"), "ghost.png\t40\t30\tdecor\t-\n");
  ASSERT_TRUE(director().assets().loadManifest(assets_.file("manifest")));
  Sprite* ghost = add("ghost.png", {200, 200});
  EXPECT_EQ(ghost->contentSize(), Size(40, 30));
  auto r = render(scene_);
  // The sprite spans 180..220 by 185..215. The samples sit just inside two opposite corners and
  // just outside the left and top edges, so the placeholder must fill the listed size. Its colour
  // isn't fixed here, only that it is opaque and even.
  const Color4 inside = test::pixelAt(r.get(), {181, 186});
  EXPECT_EQ(inside.a, 255);
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {219, 214}), inside));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {178, 200}), kTransparent));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {200, 216}), kTransparent));
}

namespace {

// Bitwise checksum as PNG uses it, taking the lowest bit first. Subtracting the low bit from 0
// yields either no bits or all of them, so the constant is mixed in only when that bit is 1. Slow
// next to a table, but it runs over 17 bytes.
uint32_t crc32(const unsigned char* bytes, size_t count) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < count; ++i) {
    c ^= bytes[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Makes a PNG's header claim another size, with a checksum that still matches, as a forged file would.
void claimSize(const std::string& path, uint32_t width, uint32_t height) {
  std::string png = test::readFile(path);
  // The signature and the whole first chunk take 33 bytes: 8 of signature, 4 of length, 4 of type,
  // 13 of data and 4 of checksum. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  ASSERT_GE(png.size(), 33u);
  auto put = [&png](size_t at, uint32_t v) {
    // PNG numbers are big-endian, so the highest byte goes first: 8193 is written as 0, 0, 32, 1.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  put(16, width);
  put(20, height);
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It has to
  // come after both sizes are in place, or the decoder would reject the file for its checksum
  // before the size mattered.
  put(29, crc32(reinterpret_cast<const unsigned char*>(png.data()) + 12, 17));
  test::writeFile(path, png);
}

}  // namespace

TEST_F(Render, AnImageWhoseHeaderClaimsAHugeSizeIsNeverDecodedAndDrawsItsPlaceholder) {
  test::writeFile(assets_.file("manifest"), "forged.png\t40\t30\tdecor\t-\nlongest.png\t1\t1\tdecor\t-\n");
  ASSERT_TRUE(director().assets().loadManifest(assets_.file("manifest")));
  writeImage("longest.png", 8192, 2, kRed);  // the longest side that is decoded
  // One claim is huge both ways, two exceed the longest decoded side by a single pixel, one in
  // each direction, and the last has no width at all.
  const struct { uint32_t width, height; } claims[] = {{1000000, 1000000}, {8193, 10}, {20, 8193}, {0, 10}};
  for (const auto& claim : claims) {
    SCOPED_TRACE(std::to_string(claim.width) + " x " + std::to_string(claim.height));
    // Written anew for each claim, because claimSize patches the file in place.
    writeImage("forged.png", 20, 10, kRed);
    claimSize(assets_.file("forged.png"), claim.width, claim.height);
    Ref<Scene> scene = Scene::create();
    Ref<Sprite> forged = Sprite::create("forged.png");
    forged->setPosition(200, 200);
    scene->addChild(forged);
    EXPECT_EQ(forged->contentSize(), Size(40, 30));
    auto r = render(scene);
    EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {200, 200}), {160, 160, 160, 255}));
    // This point lies inside the listed 40 x 30 box but outside the file's true 20 x 10, so
    // drawing the real image would leave it transparent.
    EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {219, 214}), {160, 160, 160, 255}));
  }
  Sprite* longest = add("longest.png", {512, 384});
  // The manifest lists this image as 1 x 1, yet the sprite takes 8192 x 2: once an image decodes,
  // its own size wins over the listed one.
  EXPECT_EQ(longest->contentSize(), Size(8192, 2));
  EXPECT_TRUE(colourNear(test::pixelAt(render(scene_).get(), {512, 384}), kRed));
}

TEST_F(Render, FullScreenBackgroundDraws) {
  writeImage("background.png", 1024, 768, [](int x, int y) { return Color4{uint8_t(x / 4), uint8_t(y / 3), 90, 255}; });
  add("background.png", {512, 384});
  auto r = render(scene_);
  // Image row 0 is the top of the screen.
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {0.5f, 767.5f}), {0, 0, 90, 255}));
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {1023.5f, 0.5f}), {255, 255, 90, 255}));
  // Column 400 gives 400 / 4 = 100. Counted from the bottom, row 300 is image row 767 - 300 = 467,
  // and 467 / 3 = 155.
  EXPECT_TRUE(colourNear(test::pixelAt(r.get(), {400.5f, 300.5f}), {100, 155, 90, 255}));
}

// A frame's fill is skipped when its first draw sets every pixel opaquely itself; any other first draw
// leaves the fill to show where it does not cover, never the frame before.
TEST_F(Render, AFrameIsClearedUnlessItsFirstDrawCoversItOpaquely) {
  writeImage("screen.png", 1024, 768, [](int x, int y) { return Color4{uint8_t(x / 4), uint8_t(y / 3), 90, 255}; });
  writeImage("holed.png", 1024, 768, [](int x, int y) {
    // A single pixel of alpha 254 means the image no longer hides the fill, so the opacity test
    // has to consider the whole image, not a sample of it.
    return Color4{200, 90, 40, uint8_t(x == 700 && y == 9 ? 254 : 255)};
  });
  struct Case {
    const char* name;
    std::function<void(Renderer&)> first;
  };
  // Builds a drawing step that can be run on several renderers. Its scene is released when the
  // step returns, before copyImage is called, so the renderer must not need the nodes once
  // drawTree has returned.
  const auto sprite = [this](const char* image, Vec2 at, auto setUp) {
    return [this, image, at, setUp](Renderer& r) {
      Ref<Scene> scene = Scene::create();
      setUp(add(image, at, scene));
      r.drawTree(scene);
    };
  };
  const auto asIs = [](Sprite*) {};
  const Case cases[] = {
      {"an opaque screen-sized image", sprite("screen.png", {512, 384}, asIs)},
      {"the same one unit to the right", sprite("screen.png", {513, 384}, asIs)},
      {"the same one unit lower", sprite("screen.png", {512, 383}, asIs)},
      {"the same faded a little", sprite("screen.png", {512, 384}, [](Sprite* s) { s->setOpacity(254); })},
      {"the same turned a little", sprite("screen.png", {512, 384}, [](Sprite* s) { s->setRotation(1); })},
      {"the same scaled over the edges", sprite("screen.png", {512, 384}, [](Sprite* s) { s->setScale(1.3f); })},
      {"an image with one translucent pixel", sprite("holed.png", {512, 384}, asIs)},
      {"an opaque flat colour",
       [](Renderer& r) {
         r.drawQuad(nullptr, Affine{}, {0, 0, 1024, 768}, {0, 0, 1, 1}, {9, 80, 30, 255});
       }},
      {"a flat colour with one translucent corner",
       [](Renderer& r) {
         std::array<Vertex, 6> quad{};
         // Two triangles sharing the diagonal from (1024, 0) to (0, 768). Only the last vertex, at
         // (1024, 768), has alpha 250, so a check of the first triangle or the first vertex alone
         // would wrongly take the quad for opaque.
         const Vec2 corners[] = {{0, 0}, {1024, 0}, {0, 768}, {0, 768}, {1024, 0}, {1024, 768}};
         for (size_t i = 0; i < quad.size(); ++i)
           quad[i] = {corners[i], {0, 0}, {9, 80, 30, uint8_t(i == 5 ? 250 : 255)}};
         r.drawTriangles(nullptr, quad.data(), 6);
       }},
      {"a small image, then the opaque screen",
       [this](Renderer& r) {
         Ref<Scene> scene = Scene::create();
         add("red.png", {30, 30}, scene);
         add("screen.png", {512, 384}, scene);
         r.drawTree(scene);
       }},
  };
  const Color4 fill{30, 60, 200, 255};
  // The second size is slightly larger than the design, so the image is stretched and its edges
  // must still reach the last row and column.
  for (Size pixels : {Size(1024, 768), Size(1031, 771)}) {
    auto reused = SdlRenderer::createOffscreen(pixels, 3);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(pixels.width)));
      // The frame before: red all over, with a sprite.
      reused->clear({255, 0, 0, 255});
      // Each case stacks one more copy at the same point, which leaves the look of this earlier
      // frame unchanged.
      add("halves.png", {300, 300}, scene_);
      reused->drawTree(scene_);
      reused->clear(fill);
      c.first(*reused);
      // The reference has no earlier frame, so a skipped fill that lets the red frame show through
      // in the reused renderer appears as a difference. It also draws with one thread against
      // three.
      auto fresh = SdlRenderer::createOffscreen(pixels, 1);
      fresh->clear(fill);
      c.first(*fresh);
      EXPECT_EQ(differingPixels(reused->copyImage().get(), fresh->copyImage().get()), 0);
    }
  }
}

TEST_F(Render, FrameIsDarkenedByTheFade) {
  writeImage("white_screen.png", 1024, 768, kWhite);
  add("white_screen.png", {512, 384});
  director().runWithScene(scene_);
  const std::string path = assets_.file("frame.png");
  auto brightnessOfFrame = [&] {
    EXPECT_TRUE(saveFrameAsPng(path));
    test::SurfacePtr s(IMG_Load(path.c_str()), &SDL_FreeSurface);
    // -1 matches none of the expected brightnesses, so an unreadable file fails the check instead
    // of passing for black.
    if (!s) return -1;
    test::SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    const Color4 c = test::pixelAt(argb.get(), {512, 384});
    EXPECT_EQ(c.a, 255);
    return int(c.r);
  };
  EXPECT_EQ(brightnessOfFrame(), 255);

  director().replaceScene(Scene::create(), 1.0);
  host_.advanceTicks(1);   // the fade starts at the end of this tick
  host_.advanceTicks(15);  // a quarter through: half dark
  // The fade lasts 1 second, or 60 ticks, and darkens fully over its first half. After 15 of those
  // 30 ticks white is at about 255 / 2 = 128; the slack of 3 covers rounding.
  EXPECT_NEAR(brightnessOfFrame(), 128, 3);
  host_.advanceTicks(15);  // the middle: black
  EXPECT_EQ(brightnessOfFrame(), 0);
}

TEST_F(Render, FailuresAreReportedNotHidden) {
  // Must exist before the failing calls, since it can only hold messages logged while it is there.
  test::CapturedLog log;
  add("red.png", {100, 100});
  EXPECT_FALSE(saveNodeAsPng(scene_, assets_.file("no/such/folder/shot.png")));
  EXPECT_TRUE(log.has(LogLevel::Error, "no/such/folder/shot.png"));
  EXPECT_FALSE(saveNodeAsPng(scene_, assets_.path()));  // a folder, not a file
  EXPECT_FALSE(saveNodeAsPng(nullptr, assets_.file("null.png")));
  // A refused save must not leave an empty or partial file behind, so the target is looked for as
  // well.
  EXPECT_FALSE(std::ifstream(assets_.file("null.png")).good());
  EXPECT_FALSE(saveFrameAsPng(assets_.file("frame.png")));  // no scene runs
  EXPECT_FALSE(std::ifstream(assets_.file("frame.png")).good());
}

// A window that changes size gets frames drawn at its new size, from the textures already decoded.
TEST_F(Render, AResizedImageDrawsAtItsNewSizeWithTheTexturesItHas) {
  auto r = SdlRenderer::createOffscreen();
  ASSERT_TRUE(r);
  add("red.png", {100, 100});
  r->clear({0, 0, 0, 255});
  r->drawTree(scene_);
  ASSERT_TRUE(r->resize({2048, 1536}));
  EXPECT_EQ(r->pixelSize(), Size(2048, 1536));
  // The file is deleted between the two frames on purpose: red after the resize then proves that
  // the texture was kept and not loaded a second time.
  std::filesystem::remove(assets_.file("red.png"));  // decoding it again would draw a grey placeholder
  r->clear({0, 0, 0, 255});
  r->drawTree(scene_);
  // Design (100, 100) is pixel (200, 1536 - 200); on a window of another size the frame is stretched.
  const struct {
    int width, height;
    Vec2 red, black;
  } windows[] = {{2048, 1536, {200.5f, 200.5f}, {300.5f, 200.5f}}, {1024, 768, {100.5f, 100.5f}, {150.5f, 100.5f}}};
  for (const auto& w : windows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    // An X11 window's surface has no alpha channel.
    test::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, w.width, w.height, 32, SDL_PIXELFORMAT_RGB888),
                            &SDL_FreeSurface);
    // The frame stays 2048 x 1536 for both windows. In the smaller one each length is halved, so
    // the sprite is back at (100, 100).
    ASSERT_TRUE(r->copyTo(window.get())) << SDL_GetError();
    EXPECT_TRUE(colourNear(test::pixelAt(window.get(), w.red), kRed));
    EXPECT_TRUE(colourNear(test::pixelAt(window.get(), w.black), {0, 0, 0, 255}));
  }
  EXPECT_FALSE(r->copyTo(nullptr));
}

TEST_F(Render, RunTimePixelsAreDrawnAndLetGoWhenTheirOwnerDoes) {
  auto r = SdlRenderer::createOffscreen();
  r->clear({0, 0, 0, 0});
  auto pixels = std::make_shared<PixelImage>();
  pixels->width = 2;
  pixels->height = 1;
  pixels->argb = {0xFFFF0000u, 0x800000FFu};
  // Watches the image without owning it, so the end of the test can tell whether the renderer
  // still holds on to it.
  std::weak_ptr<const PixelImage> watch = pixels;
  Texture* t = r->texture(pixels);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->size(), Size(2, 1));
  // Asking twice for the same pixels must yield the same texture, not a second copy.
  EXPECT_EQ(r->texture(pixels), t);
  // The two pixels stretch over a 20 x 10 quad moved to (10, 10): opaque red fills x 10..20 and
  // half-transparent blue x 20..30, with samples in the middle of each half.
  r->drawQuad(t, Affine::translation(10, 10), {0, 0, 20, 10}, {0, 0, 1, 1}, {});
  const test::SurfacePtr picture = r->copyImage();
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {15, 15}), {255, 0, 0, 255}));
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {25, 15}), {0, 0, 255, 128}));

  pixels.reset();
  // Textures of pixels without an owner are dropped while new ones are requested, not at the
  // moment the owner lets go. 200 requests are enough to set that off; if the cache held the image
  // strongly, `watch` would never expire.
  for (int i = 0; i < 200; ++i) {
    auto other = std::make_shared<PixelImage>();
    other->width = other->height = 1;
    other->argb = {0xFFFFFFFFu};
    r->texture(other);
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(r->texture(nullptr), nullptr);
}

// A busy frame: an opaque background, turned, scaled, flipped, faded and tinted images with soft edges across
// the whole canvas and past its borders, text, colours varying across triangles and a darkening veil.
class BusyFrame : public Render {
 protected:
  BusyFrame() {
    writeImage("backdrop.png", 1024, 768, [](int x, int y) { return Color4{uint8_t(x / 4), uint8_t(y / 3), 90, 255}; });
    writeImage("soft.png", 30, 20, [](int x, int y) {
      // The first three columns are fully transparent, and from there alpha climbs with x and y
      // until it stops at 255. One image thus has empty, translucent and opaque parts.
      return Color4{uint8_t(x * 8), uint8_t(255 - y * 12), 60, uint8_t(x < 3 ? 0 : std::min(255, x * 12 + y * 3))};
    });
    add("backdrop.png", {512, 384});
    const char* images[] = {"soft.png", "halves.png", "red.png", "soft.png", "white.png"};
    for (int i = 0; i < 90; ++i) {
      // Positions run from -40 to 1059 across and -40 to 809 up, scattered by the multipliers, so
      // sprites hang over all four borders. Everything follows from `i`, with no random numbers,
      // since two drawings must be comparable.
      Sprite* s = add(images[i % 5], {float(83 * i % 1100) - 40, float(47 * i % 850) - 40});
      s->setRotation(float(i * 37 % 360) + 0.3f);
      const float scales[] = {0.7f, 1, 2.5f, -1.5f, 4.2f};
      s->setScale(scales[i % 5], scales[(i + 2) % 5]);
      if (i % 3 == 0) s->setOpacity(uint8_t(60 + i));
      if (i % 4 == 0) s->setColor({uint8_t(250 - i), 120, uint8_t(i * 2)});
      // Sets every seventh sprite upright again, after the fractional turn above, so that
      // axis-aligned quads are drawn among the turned ones.
      if (i % 7 == 0) s->setRotation(0);
    }
    Ref<Label> label = Label::create("Sum 12 = 36", "Cars", 40);
    label->setPosition(400, 300);
    label->setRotation(8);
    scene_->addChild(label);
  }

  // Draws the whole scene on a new renderer with the given size and thread count, then adds raw
  // triangles and a veil over everything. Returns an empty pointer when no renderer can be made,
  // which callers have to check before comparing.
  test::SurfacePtr draw(Size pixels, int threads) {
    auto r = SdlRenderer::createOffscreen(pixels, threads);
    if (!r) return {nullptr, &SDL_FreeSurface};
    EXPECT_EQ(r->threads(), threads);
    r->clear({10, 20, 30, 0});
    r->drawTree(scene_);
    // Alpha and colour change from corner to corner, and one corner lies at x -300, outside the
    // canvas. The same six vertices are drawn once plain and once textured, so both ways of
    // filling have to interpolate and clip.
    const Vertex varying[] = {{{10, 10}, {0, 0}, {255, 0, 0, 255}},    {{900, 100}, {1, 0}, {0, 255, 0, 128}},
                              {{400, 700}, {0, 1}, {0, 0, 255, 30}},   {{1000, 700}, {0, 0}, {255, 255, 0, 200}},
                              {{900, 10}, {1, 0}, {0, 255, 255, 255}}, {{-300, 300}, {0.3f, 1}, {255, 0, 255, 90}}};
    r->drawTriangles(nullptr, varying, 6);
    r->drawTriangles(r->image("soft.png"), varying, 6);
    r->drawQuad(nullptr, Affine{}, {0, 0, 1024, 768}, {0, 0, 1, 1}, {0, 0, 0, 77});
    return r->copyImage();
  }
};

TEST_F(BusyFrame, AnyNumberOfBandsGivesTheBytesOfOnePass) {
  // Bands split rows unevenly on odd sizes, and outnumber the rows of a thin picture.
  for (Size pixels : {Size(1024, 768), Size(301, 203), Size(64, 5)}) {
    const test::SurfacePtr onePass = draw(pixels, 1);
    ASSERT_TRUE(onePass);
    // Makes sure the reference shows something, as two blank pictures would also be equal.
    EXPECT_GT(coverage(onePass.get(), 0).first, pixels.width * pixels.height / 2);
    for (int threads : {2, 3, 4, 7}) {
      SCOPED_TRACE(std::to_string(int(pixels.width)) + "x" + std::to_string(int(pixels.height)) + ", " +
                   std::to_string(threads) + " threads");
      const test::SurfacePtr banded = draw(pixels, threads);
      ASSERT_TRUE(banded);
      ASSERT_EQ(banded->w, onePass->w);
      ASSERT_EQ(banded->h, onePass->h);
      EXPECT_EQ(differingPixels(banded.get(), onePass.get()), 0);
    }
  }
}

// A window's frames are drawn in its surface's format when the rasteriser can draw that, and then straight
// into the surface; what the window shows is what frames drawn in the renderer's own format show, at any size.
TEST_F(BusyFrame, AWindowGetsTheSamePixelsDrawnInItsOwnFormat) {
  for (uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    test::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, format), &SDL_FreeSurface);
    test::SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, format), &SDL_FreeSurface);
    // `own` takes its format from the window, while `argb` is the reference and always draws in
    // the renderer's own format.
    auto own = SdlRenderer::createFor(*window, 2);
    auto argb = SdlRenderer::createOffscreen(Director::kDesignSize, 2);
    ASSERT_TRUE(window && shown && own && argb);
    EXPECT_EQ(own->pixelSize(), Size(1024, 768));
    // Straight into the window, then at another size (copied, stretched), then straight into it again.
    for (Size pixels : {Size(1024, 768), Size(301, 203), Size(1024, 768)}) {
      // drawInto is tried only at the window's own size, because && stops at the first false part.
      // For BGR888 it is expected to refuse, and the renderer then draws into its own picture,
      // which copyTo converts.
      const bool straightIn = pixels == Size(1024, 768) && own->drawInto(window.get());
      EXPECT_EQ(straightIn, pixels == Size(1024, 768) && format != SDL_PIXELFORMAT_BGR888);
      if (!straightIn) {
        // Needed whenever the frame is not drawn straight in: it gives `own` a picture of the
        // wanted size, also after a round that drew into the window itself.
        ASSERT_TRUE(own->resize(pixels));
      }
      ASSERT_TRUE(argb->resize(pixels));
      for (SdlRenderer* r : {own.get(), argb.get()}) {
        r->clear({10, 20, 30, 255});
        r->drawTree(scene_);
      }
      ASSERT_TRUE(own->copyTo(window.get()) && argb->copyTo(shown.get())) << SDL_GetError();
      int differing = 0;
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
          const Color4 a = test::pixelAt(window.get(), {x + 0.5f, y + 0.5f});
          const Color4 b = test::pixelAt(shown.get(), {x + 0.5f, y + 0.5f});
          // Alpha is left out, since two of the three formats carry none. Colours are read through
          // each surface's format, not as raw words.
          differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
      EXPECT_EQ(differing, 0) << int(pixels.width);
    }
  }
}

// Many images turned by every kind of angle, scaled up and down and flipped, faded to every opacity and
// tinted, over each other and past the borders: spans of every length, texels falling just off an image at
// the triangles' edges.
class ManySprites : public BusyFrame {
 protected:
  ManySprites() {
    writeImage("odd.png", 37, 23, [](int x, int y) {
      // Every fifth column is empty and the rest have alpha 40 to 255, so the kernels meet runs of
      // transparent, translucent and opaque pixels too short to fill a whole group.
      return Color4{uint8_t(x * 7), uint8_t(y * 11), uint8_t(x * y),
                    uint8_t(x % 5 == 0 ? 0 : 40 + (x * 13 + y * 5) % 216)};
    });
    const char* images[] = {"odd.png", "soft.png", "halves.png", "backdrop.png", "white.png", "odd.png"};
    for (int i = 0; i < 400; ++i) {
      Sprite* s = add(images[i % 6], {float(97 * i % 1150) - 60, float(61 * i % 880) - 50});
      s->setRotation(float(i) * 7.3f + (i % 2 ? 0.01f : 0));
      // Seven scales against six images share no common factor, so each image meets each scale in
      // turn. The backdrop, at i % 6 == 3, is cut to a tenth; at scale 11 it would otherwise bury
      // everything drawn before it.
      const float scales[] = {0.3f, 1, 1.7f, -0.8f, 3.1f, 0.05f, 11};
      s->setScale(scales[i % 7] * (i % 6 == 3 ? 0.1f : 1), scales[(i + 3) % 7] * (i % 6 == 3 ? 0.1f : 1));
      // 29 and 256 have no common factor, so the first 256 sprites already take each opacity from
      // 0 to 255 once.
      s->setOpacity(uint8_t(i * 29 % 256));
      if (i % 3) s->setColor({uint8_t(i * 53), uint8_t(255 - i), uint8_t(i * 17)});
    }
  }
};

// The quick kernels walk spans and blend several pixels at a time; each set gives the pixels of the plain
// one-pixel loops, on any image size (rows of every length) and any number of bands.
TEST_F(ManySprites, EveryKernelSetDrawsThePixelsOfThePlainLoops) {
  for (Size pixels : {Size(1024, 768), Size(333, 257), Size(1031, 771)}) {
    test::SurfacePtr plain{nullptr, &SDL_FreeSurface};
    {
      // The inner block ends this choice before the loop below makes its own, so no two choices
      // are alive at once. The picture drawn here outlives it as the reference.
      const KernelChoice choice(RasterKernels::Plain);
      ASSERT_TRUE(choice.taken());
      plain = draw(pixels, 1);
    }
    ASSERT_TRUE(plain);
    EXPECT_GT(coverage(plain.get(), 0).first, pixels.width * pixels.height / 2);
    for (RasterKernels kernels : {RasterKernels::Sse2, RasterKernels::Avx2}) {
      const KernelChoice choice(kernels);
      if (!choice.taken()) {
        // A refused set is acceptable only if it is wider than the widest one available. The
        // comparison relies on the enum's values rising with width, so a new set belongs in that
        // order.
        EXPECT_LT(widestRasterKernels(), kernels) << "only a set wider than this processor's is refused";
        continue;
      }
      for (int threads : {1, 3}) {
        SCOPED_TRACE(std::to_string(int(pixels.width)) + "x" + std::to_string(int(pixels.height)) + ", set " +
                     std::to_string(int(kernels)) + ", " + std::to_string(threads) + " threads");
        const test::SurfacePtr quick = draw(pixels, threads);
        ASSERT_TRUE(quick);
        EXPECT_EQ(differingPixels(quick.get(), plain.get()), 0);
      }
    }
  }
}

// Threads of this process, or -1 where the system does not list them.
int threadCount() {
  // Passing an error code keeps a system without this folder from raising an exception; otherwise
  // the folder has one entry per thread.
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  if (error) return -1;
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// An exited thread can stay listed for a moment after it was joined.
int threadCountOnceAtMost(int limit) {
  // Polls every 10 milliseconds for at most 5 seconds and returns the last count, even if it is
  // still above the limit. The caller's check then fails with the real number instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int count = threadCount();
  while (count > limit && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    count = threadCount();
  }
  return count;
}

TEST_F(BusyFrame, RenderersDestroyedWithDrawingPendingEndTheirThreads) {
  const int before = threadCount();
  if (before < 0) GTEST_SKIP() << "no thread list";
  {
    std::vector<std::unique_ptr<SdlRenderer>> renderers;
    for (int i = 0; i < 12; ++i) {
      renderers.push_back(SdlRenderer::createOffscreen(Director::kDesignSize, 4));
      ASSERT_TRUE(renderers.back());
      // Of the twelve renderers, four never draw, four finish one tree and leave a second waiting,
      // and four are destroyed with two trees waiting.
      if (i % 3 == 0) continue;  // some never draw at all
      renderers.back()->clear({0, 0, 0, 255});
      renderers.back()->drawTree(scene_);
      if (i % 3 == 1) renderers.back()->finishDrawing();
      renderers.back()->drawTree(scene_);  // left undrawn
    }
    // Four threads per renderer means at least three new ones beside the caller, hence 36 in
    // total. The count includes renderers that never drew, so their threads have to be running
    // without any drawing.
    EXPECT_GE(threadCount(), before + 12 * 3);
  }
  // Leaving the block destroyed all the renderers, so the count must fall back to where it began.
  EXPECT_LE(threadCountOnceAtMost(before), before);
}

TEST_F(Render, PixelsLetGoWhileTheirTrianglesWaitAreDrawnFirst) {
  auto r = SdlRenderer::createOffscreen(Director::kDesignSize, 4);
  r->clear({0, 0, 0, 0});
  auto pixels = std::make_shared<PixelImage>();
  pixels->width = pixels->height = 1;
  pixels->argb = {0xFF00FF00u};
  r->drawQuad(r->texture(pixels), Affine::translation(10, 10), {0, 0, 20, 10}, {0, 0, 1, 1}, {});
  // The quad above may still be waiting to be drawn and needs these pixels. With the owner gone,
  // only the renderer can see to it that they are used before they are freed.
  pixels.reset();
  // Enough new text to sweep the cache of pixels nobody holds, before anything asked for the image.
  std::vector<std::shared_ptr<PixelImage>> others;
  for (int i = 0; i < 200; ++i) {
    // The new images stay owned by `others`, so the green one is the only image a sweep may drop.
    others.push_back(std::make_shared<PixelImage>(PixelImage{1, 1, {0xFFFFFFFFu}}));
    r->texture(others.back());
  }
  EXPECT_TRUE(colourNear(test::pixelAt(r->copyImage().get(), {20, 15}), {0, 255, 0, 255}));
}

// Blending goes by groups of pixels with the rest one by one; both give the same colour.
TEST_F(Render, TranslucentTintedRowsOfAnyWidthHaveOneColour) {
  // The widths lie on and around multiples of 4 and 8, so that rows end exactly with a group, just
  // after one, or before a single group is full.
  for (float width : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 7.0f, 8.0f, 9.0f, 13.0f, 300.0f}) {
    SCOPED_TRACE(width);
    Ref<Scene> scene = Scene::create();
    add("blue.png", {512, 384}, scene)->setScale(60, 4);
    Sprite* s = add("white.png", {100, 384}, scene);
    s->setAnchorPoint({0, 0.5f});
    // The white image is 20 wide, so a scale of width / 20 with a left anchor covers exactly
    // `width` pixels from x 100.
    s->setScale(width / 20, 1);
    s->setColor({200, 100, 50});
    s->setOpacity(150);
    const auto picture = render(scene, 2);
    const Color4 first = test::pixelAt(picture.get(), {100.5f, 384.5f});
    // At 150 of 255, red is 200 * 0.588 + 20 * 0.412 = 126; green and blue come to 75 and 116 the
    // same way. The first pixel may be one off, but the others must then equal it exactly.
    EXPECT_TRUE(colourNear(first, {126, 75, 116, 255}, 1));
    for (int x = 1; x < int(width); ++x)
      EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {100.5f + float(x), 384.5f}), first)) << x;
    // The next pixel has to keep the pure background, which catches a group that writes beyond the
    // end of its row.
    EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {100.5f + width, 384.5f}), kBlue)) << "just past the row";
  }
}

}  // namespace
