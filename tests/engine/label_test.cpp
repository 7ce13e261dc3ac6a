/*
 * Checks TrueType labels by measuring them and by looking at the pixels they draw. Exact metrics
 * depend on the font, so most layout checks compare one label with another or allow a tolerance.
 * Drawn labels start at (100, 100), which gives the limits that the ink must keep to. Font lookup
 * is observed indirectly: fonts with clearly different letter widths are copied into the asset
 * folder under chosen names, and the width of a fixed text shows which of them was used.
 */
#include "eng/label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "eng/layer.h"
#include "render_fixture.h"

using namespace eng;

namespace {

// The tests that copy fonts need the DejaVu files installed here; copy_file throws if one is
// absent.
const std::string kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

class LabelTest : public test::RenderFixture {
 protected:
  // copy_file also refuses to overwrite, so a target name can be used once per asset folder.
  void copyFont(const std::string& systemFile, const std::string& asName) {
    std::filesystem::copy_file(kSystemFonts + systemFile, assets_.file(asName));
  }
  // Acts as a fingerprint of the font: the same text at the same size gets a different width in a
  // serif, sans or monospaced face.
  static float widthWith(const std::string& fontName) {
    return Label::create("Glimbery sums 1234", fontName, 30)->contentSize().width;
  }
  // The label with its lower-left corner at (100, 100), drawn alone.
  test::SurfacePtr drawn(Label* label) {
    Ref<Scene> scene = Scene::create();
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    scene->addChild(label);
    return render(scene);
  }
};

TEST_F(LabelTest, SizeGrowsWithTextLinesAndFontSize) {
  const Size one = Label::create("1", "Cars", 30)->contentSize();
  const Size two = Label::create("11", "Cars", 30)->contentSize();
  const Size three = Label::create("111", "Cars", 30)->contentSize();
  EXPECT_GT(one.width, 0);
  EXPECT_LT(one.width, two.width);
  EXPECT_LT(two.width, three.width);
  EXPECT_EQ(one.height, three.height);
  EXPECT_GE(one.height, 30);

  const Size big = Label::create("11", "Cars", 60)->contentSize();
  // Doubling the font size should about double the extent; 1.8 leaves room for rounding in the
  // metrics.
  EXPECT_GT(big.width, two.width * 1.8f);
  EXPECT_GT(big.height, two.height * 1.8f);

  const Size lines = Label::create("11\n1", "Cars", 30)->contentSize();
  // The longest line sets the width, so adding a shorter second line changes just the height.
  EXPECT_EQ(lines.width, two.width);
  EXPECT_GT(lines.height, two.height * 1.8f);

  EXPECT_EQ(Label::create("", "Cars", 30)->contentSize().width, 0);
}

TEST_F(LabelTest, SettersRelayOutAndTheTextReadsBack) {
  Ref<Label> label = Label::create("7", "Cars", 30);
  const Size before = label->contentSize();
  label->setString("1234");
  EXPECT_EQ(label->string(), "1234");
  EXPECT_GT(label->contentSize().width, before.width);
  // Taken after the text change, so the growth checked below comes from the font size alone.
  const Size wider = label->contentSize();
  label->setFontSize(60);
  EXPECT_EQ(label->fontSize(), 60);
  EXPECT_GT(label->contentSize().width, wider.width);
  EXPECT_GT(label->contentSize().height, wider.height);
  EXPECT_EQ(std::stoi(label->string()), 1234);
}

struct Placement {
  const char* name;
  TextAlignment h;
  VerticalAlignment v;
};

// WithParamInterface adds the parameter without bringing in a second testing::Test base, as
// TestWithParam would.
class LabelBox : public LabelTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(LabelBox, TextIsAlignedInsideTheGivenBox) {
  const Placement p = GetParam();
  // "Hi" is far smaller than the box, so each alignment leaves the ink in a clearly different
  // place.
  Ref<Label> label = Label::create("Hi", "Cars", 30, {400, 200}, p.h, p.v);
  EXPECT_EQ(label->contentSize(), Size(400, 200));
  const Rect ink = test::inkBox(drawn(label).get());
  ASSERT_GT(ink.size.width, 0);
  // The box spans x 100..500 and y 100..300.
  switch (p.h) {
    case TextAlignment::Left: EXPECT_NEAR(ink.minX(), 100, 6); break;
    case TextAlignment::Center: EXPECT_NEAR(ink.midX(), 300, 3); break;
    case TextAlignment::Right: EXPECT_NEAR(ink.maxX(), 500, 6); break;
  }
  // The y axis points up, so Top means close to 300. The tolerance at the top and bottom is twice
  // that at the sides because a line also keeps room above and below its letters.
  switch (p.v) {
    case VerticalAlignment::Top: EXPECT_NEAR(ink.maxY(), 300, 12); break;
    case VerticalAlignment::Center: EXPECT_NEAR(ink.midY(), 200, 6); break;
    case VerticalAlignment::Bottom: EXPECT_NEAR(ink.minY(), 100, 12); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Label, LabelBox,
                         ::testing::Values(Placement{"LeftTop", TextAlignment::Left, VerticalAlignment::Top},
                                           Placement{"CenterTop", TextAlignment::Center, VerticalAlignment::Top},
                                           Placement{"RightCenter", TextAlignment::Right, VerticalAlignment::Center},
                                           Placement{"CenterBottom", TextAlignment::Center, VerticalAlignment::Bottom},
                                           Placement{"LeftCenter", TextAlignment::Left, VerticalAlignment::Center}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, LinesWiderThanTheBoxWrapInsideIt) {
  // Height of a single line, used as the unit for counting wrapped lines; the checks ask for three
  // of them less 1 for rounding.
  const float lineHeight = Label::create("one", "Cars", 30)->contentSize().height;
  Ref<Label> words =
      Label::create("one two three four five", "Cars", 30, {150, 0}, TextAlignment::Left, VerticalAlignment::Top);
  EXPECT_EQ(words->contentSize().width, 150);
  EXPECT_GE(words->contentSize().height, 3 * lineHeight - 1);
  const Rect ink = test::inkBox(drawn(words).get());
  EXPECT_GE(ink.minX(), 100);
  EXPECT_LE(ink.maxX(), 250);

  // A word wider than the box breaks between its letters.
  Ref<Label> number =
      Label::create("12345678901234567890", "Cars", 30, {100, 0}, TextAlignment::Center, VerticalAlignment::Top);
  EXPECT_GE(number->contentSize().height, 3 * lineHeight - 1);
  EXPECT_LE(test::inkBox(drawn(number).get()).maxX(), 200);
}

TEST_F(LabelTest, FontNamesMatchWithoutRegardToCase) {
  copyFont("DejaVuSerif.ttf", "Cars.TTF");
  copyFont("DejaVuSansMono.ttf", "mono.otf");
  const float cars = widthWith("Cars");
  EXPECT_EQ(widthWith("cars"), cars);
  EXPECT_EQ(widthWith("CARS"), cars);
  EXPECT_EQ(widthWith("cars.ttf"), cars);
  EXPECT_EQ(widthWith("MONO"), widthWith("mono.otf"));
  // Without these two checks the comparisons above would also hold if each name simply fell back
  // to one and the same font.
  EXPECT_NE(widthWith("mono"), cars);
  EXPECT_NE(widthWith(""), cars);
}

TEST_F(LabelTest, UnknownFontsFallBackToTheBundledFontThenTheSystemsCopy) {
  float systemSans = 0;
  {
    // Has to come before the copies below, while the asset folder has no font of its own from this
    // test.
    test::CapturedLog log;
    systemSans = widthWith("Arial");
    EXPECT_EQ(systemSans, widthWith(""));
    EXPECT_TRUE(log.has(LogLevel::Info, "Arial"));
  }
  // The asset folder's own copy wins; a different face shows which one is used.
  copyFont("DejaVuSansMono.ttf", "DejaVuSans.ttf");
  copyFont("DejaVuSansMono.ttf", "mono.ttf");
  // The file called DejaVuSans.ttf really holds the monospaced face, so a width equal to mono's
  // proves that the asset copy was used and not the system's.
  EXPECT_EQ(widthWith("Comic Sans"), widthWith("mono"));
  EXPECT_NE(widthWith("Comic Sans"), systemSans);
}

TEST_F(LabelTest, TextTakesTheNodesColour) {
  Ref<Label> label = Label::create("HH", "Cars", 40);
  label->setColor({165, 42, 42});
  const test::SurfacePtr picture = drawn(label);
  const Rect ink = test::inkBox(picture.get());
  int solid = 0;
  // Adding 0.5 samples pixel centres, not the borders between pixels.
  for (float y = ink.minY() + 0.5f; y < ink.maxY(); ++y)
    for (float x = ink.minX() + 0.5f; x < ink.maxX(); ++x) {
      const Color4 c = test::pixelAt(picture.get(), {x, y});
      // Pixels on the edge of a letter are partly transparent, so just the fully opaque ones are
      // held to the exact colour.
      if (c.a < 255) continue;
      ++solid;
      EXPECT_TRUE(test::colourNear(c, {165, 42, 42, 255}));
    }
  // Keeps the test from passing when the loop found nothing opaque to compare.
  EXPECT_GT(solid, 50);
}

TEST_F(LabelTest, ChangedTextIsDrawnAnew) {
  Ref<Label> label = Label::create("1", "Cars", 30);
  const float before = test::inkBox(drawn(label).get()).size.width;
  // The first drawing added the label to a scene, so it is detached before being added to another.
  label->removeFromParent();
  label->setString("1111");
  const float after = test::inkBox(drawn(label).get()).size.width;
  // Four digits span three advances plus the ink of the last one, which is more than three times
  // the ink of a single digit. A picture kept from the first drawing would give the same width
  // twice.
  EXPECT_GT(after, 3 * before);
}

}  // namespace
