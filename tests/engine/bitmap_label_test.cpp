/*
 * Exercises bitmap-font text from the font description through to drawn pixels, all built on the
 * one small font in kFont. The parser tests feed that text, or a copy with one edit, straight to
 * parseBitmapFont. The label tests write it to an asset folder along with a page image holding a
 * flat red A and a flat blue B, so sizes can be worked out by hand from the advances, and a
 * pixel's colour tells which glyph landed there. Broken or missing fonts are followed up to the
 * label, which must then work with a TrueType font instead.
 */
#include "eng/bitmap_label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "eng/bitmap_font.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "render_fixture.h"

using namespace eng;
using test::colourNear;
using test::kTransparent;

namespace {

constexpr Color4 kRed{230, 20, 20, 255};
constexpr Color4 kBlue{20, 20, 230, 255};

// 'A' (red, 8 x 10) and 'B' (blue, 10 x 10) side by side on a 64 x 32 page; a space that only advances.
const std::string kFont =
    "info face=\"Test Face\" size=16 bold=0 charset=\"\" padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=16 base=12 scaleW=64 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=3\n"
    "char id=65   x=0     y=0     width=8     height=10    xoffset=1     yoffset=2     xadvance=10    page=0  chnl=15\n"
    "char id=66 x=8 y=0 width=10 height=10 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n"
    "\n"
    "some writer's own line, which nobody reads\n";

// Changes just the first match, so a pattern has to occur first on the line it is meant to break;
// "x=8 " first turns up in B's entry. If the pattern is not in the text, find returns npos and
// replace throws std::out_of_range, so an outdated edit cannot pass as an unchanged font.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The text mixes padded columns, a CRLF ending, a blank line and a line of prose, and parsing has
// to get past them all. A lookup that finds nothing is an ordinary result: 'C' gives a null glyph,
// and kerning depends on the order of the pair, -2 for A then B but 0 for B then A.
TEST(BitmapFontParse, ReadsTheCommonTextFormat) {
  std::string error;
  const auto font = parseBitmapFont(kFont, error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->lineHeight, 16);
  EXPECT_EQ(font->base, 12);
  ASSERT_EQ(font->pages.size(), 1u);
  EXPECT_EQ(font->pages[0], "page.png");
  EXPECT_EQ(font->glyphs.size(), 3u);
  const BitmapGlyph* b = font->glyph('B');
  ASSERT_TRUE(b);
  EXPECT_EQ(b->x, 8);
  EXPECT_EQ(b->y, 0);
  EXPECT_EQ(b->width, 10);
  EXPECT_EQ(b->height, 10);
  EXPECT_EQ(b->xOffset, 0);
  EXPECT_EQ(b->yOffset, 2);
  EXPECT_EQ(b->xAdvance, 12);
  EXPECT_EQ(b->page, 0);
  EXPECT_EQ(font->glyph('C'), nullptr);
  EXPECT_EQ(font->kerningBetween('A', 'B'), -2);
  EXPECT_EQ(font->kerningBetween('B', 'A'), 0);
}

// One damaged font and a piece of the message it must produce. The name becomes the test's suffix,
// so GoogleTest needs it to be unique and free of spaces and punctuation.
struct Malformed {
  const char* name;
  std::string text;
  const char* reason;
};

class BitmapFontRejects : public ::testing::TestWithParam<Malformed> {};

TEST_P(BitmapFontRejects, MalformedFonts) {
  std::string error;
  EXPECT_FALSE(parseBitmapFont(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BitmapFontParse, BitmapFontRejects,
    ::testing::Values(
        Malformed{"NotANumber", replaced(kFont, "x=8 ", "x=eight "), "line 6: char \"x\" is not a whole number"},
        Malformed{"TrailingJunk", replaced(kFont, "xadvance=12", "xadvance=12px"), "line 6"},
        Malformed{"MissingKey", replaced(kFont, "xadvance=12 ", ""), "line 6: char needs \"xadvance\""},
        Malformed{"BareWord", replaced(kFont, "kerning first", "kerning oops first"), "line 9: expected key=value"},
        Malformed{"BadKerning", replaced(kFont, "second=66", "second=B"), "line 9"},
        Malformed{"UnclosedQuote", replaced(kFont, "file=\"page.png\"", "file=\"page.png"), "line 3: unterminated"},
        Malformed{"NegativeSize", replaced(kFont, "width=10", "width=-10"), "out of range"},
        Malformed{"NoCommon", replaced(kFont, "common lineHeight=16", "uncommon lineHeight=16"), "lineHeight"},
        Malformed{"NoPage", replaced(kFont, "page id=0 file=\"page.png\"", ""), "no page"},
        Malformed{"PageNotListed", replaced(kFont, "xadvance=12 page=0", "xadvance=12 page=1"), "page 1"},
        Malformed{"Empty", "", "lineHeight"}),
    [](const auto& info) { return std::string(info.param.name); });

class BitmapLabelTest : public test::RenderFixture {
 protected:
  // The picture has to match the rectangles in kFont: A takes columns 0 to 7 and B columns 8 to 17
  // of the top ten rows. It is stored next to the .fnt while the font names plain page.png, so the
  // name has to be resolved from the font's own folder.
  BitmapLabelTest() {
    std::filesystem::create_directory(assets_.file("fonts"));
    test::writeFile(assets_.file("fonts/test.fnt"), kFont);
    writeImage("fonts/page.png", 64, 32, [](int x, int y) {
      return y >= 10 ? kTransparent : x < 8 ? kRed : x < 18 ? kBlue : kTransparent;
    });
  }
  // The label with its lower-left corner at (100, 100), drawn alone.
  test::SurfacePtr drawn(BitmapLabel* label) {
    Ref<Scene> scene = Scene::create();
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    scene->addChild(label);
    return render(scene);
  }
};

// Width adds up advances and kerning, not inked pixels. A?B is 10 - 2 + 12 = 20 like AB, so
// kerning still joins the two letters across the skipped character. AB AB takes 20 + 5 + 20 = 45,
// exactly the limit, so a line as wide as the limit still fits.
TEST_F(BitmapLabelTest, SizeComesFromAdvancesKerningAndLineHeight) {
  struct Case {
    const char* text;
    float width;
    Size size;
  } cases[] = {
      {"AB", 0, {10 - 2 + 12, 16}}, {"BA", 0, {12 + 10, 16}},
      {"A?B", 0, {20, 16}},  // unknown characters are skipped
      {"AB\nA", 0, {20, 32}},       {"", 0, {0, 16}},
      {"AB AB AB", 45, {45, 32}},  // "AB AB" fits in 45, the last word wraps
      {"AB AB AB", 0, {70, 16}},
  };
  for (const Case& c : cases) {
    Ref<BitmapLabel> label = BitmapLabel::create(c.text, "fonts/test.fnt", c.width);
    ASSERT_TRUE(label->hasBitmapFont());
    EXPECT_EQ(label->contentSize(), c.size) << c.text;
    EXPECT_EQ(label->string(), c.text);
  }
}

// The width is in the parent's units: the label wraps what would be drawn wider than it, at its own x scale,
// and never inside a word.
TEST_F(BitmapLabelTest, WrapsAtTheWidthAsDrawnAndOnlyBetweenWords) {
  struct Case {
    const char* text;
    float width;
    float scaleX;
    Size size;
  } cases[] = {
      {"AB AB AB", 45, 1, {45, 32}},     {"AB AB AB", 45, 0.5f, {70, 16}},  // drawn 35 wide
      {"AB AB AB", 45, 2, {20, 48}},     {"AB AB AB", 45, -0.5f, {70, 16}},
      {"AB AB AB", 45, 0, {70, 16}},      // a label at scale 0 is not drawn wide at all
      {"ABABAB", 25, 1, {60, 16}},        // a word wider than the width stays whole
      {"A ABABAB B", 25, 1, {60, 48}},    // and takes a line of its own
      {"AB\nAB AB", 45, 0.5f, {45, 32}},  // line breaks stay
  };
  // In the text's own units the limit is the width divided by the size of the x scale. At scale 2,
  // 45 leaves 22.5, so each 20-wide AB gets its own line; at 0.5 it leaves 90 and all 70 fit. A
  // negative scale mirrors the label without changing how wide it is drawn, so -0.5 wraps like
  // 0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at scale " << c.scaleX);
    Ref<BitmapLabel> label = BitmapLabel::create(c.text, "fonts/test.fnt", c.width);
    label->setScale(c.scaleX, 1);
    EXPECT_EQ(label->contentSize(), c.size);
  }
}

// The y scale of 3 must not affect wrapping. In the last step the limit is 45 / 0.5 = 90: three
// words take 70 and a fourth would make 95, so five words split into three and two.
TEST_F(BitmapLabelTest, ANewScaleWrapsTheTextAgain) {
  Ref<BitmapLabel> label = BitmapLabel::create("AB AB AB", "fonts/test.fnt", 45);
  label->setScale(0.5f);
  EXPECT_EQ(label->contentSize(), Size(70, 16));
  label->setScaleX(1);
  EXPECT_EQ(label->contentSize(), Size(45, 32));
  label->setScale(0.5f, 3);
  EXPECT_EQ(label->contentSize(), Size(70, 16));
  label->setString("AB AB AB AB AB");  // 120 wide, drawn 60
  EXPECT_EQ(label->contentSize(), Size(70, 32));
}

TEST_F(BitmapLabelTest, GlyphsAreDrawnFromThePageImage) {
  const test::SurfacePtr picture = drawn(BitmapLabel::create("AB", "fonts/test.fnt"));
  // A covers x 101..109 and y 104..114; B, pulled 2 closer by kerning, x 108..118.
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {103.5f, 110.5f}), kRed));
  // The line is 16 high, so its top is at y 116; a yoffset of 2 and a height of 10 put the ink at
  // 104..114. The two clear samples below lie inside the label's box but off the ink, one in A's
  // xoffset and one under the glyphs.
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {115.5f, 110.5f}), kBlue));
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {100.5f, 110.5f}), kTransparent));
  EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {103.5f, 102.5f}), kTransparent));
  const Rect ink = test::inkBox(picture.get());
  EXPECT_EQ(ink.origin, Vec2(101, 104));
  EXPECT_EQ(ink.size, Size(17, 10));
}

TEST_F(BitmapLabelTest, LinesAlignAcrossTheWidestLine) {
  struct Case {
    TextAlignment alignment;
    float redX, clearX;  // on the second line, the single A
  } cases[] = {{TextAlignment::Left, 104.5f, 115.5f},
               {TextAlignment::Center, 110.5f, 103.5f},
               {TextAlignment::Right, 115.5f, 104.5f}};
  // The A advances 10 in a block 20 wide, so its line starts 0, 5 or 10 in. With the xoffset of 1,
  // red covers x 101..109, 106..114 or 111..119. The second line spans y 100..116, which is why
  // both samples use 110.5.
  for (const Case& c : cases) {
    const test::SurfacePtr picture = drawn(BitmapLabel::create("AB\nA", "fonts/test.fnt", 0, c.alignment));
    EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {c.redX, 110.5f}), kRed)) << int(c.alignment);
    EXPECT_TRUE(colourNear(test::pixelAt(picture.get(), {c.clearX, 110.5f}), kTransparent)) << int(c.alignment);
  }
}

TEST_F(BitmapLabelTest, SetStringRelaysOut) {
  Ref<BitmapLabel> label = BitmapLabel::create("A", "fonts/test.fnt");
  EXPECT_EQ(label->contentSize(), Size(10, 16));
  label->setString("BB");
  EXPECT_EQ(label->string(), "BB");
  EXPECT_EQ(label->contentSize(), Size(24, 16));
  // The content is two advances of 12, but the ink stops at the end of the second glyph: 12 + 10 =
  // 22.
  const Rect ink = test::inkBox(drawn(label).get());
  EXPECT_EQ(ink.size, Size(22, 10));
}

TEST_F(BitmapLabelTest, UnusableFontsFallBackToTheTrueTypeFont) {
  test::writeFile(assets_.file("broken.fnt"), replaced(kFont, "x=8 ", "x=eight "));
  test::writeFile(assets_.file("pageless.fnt"), replaced(kFont, "page.png", "gone.png"));
  struct Case {
    const char* fnt;
    const char* logged;
  } cases[] = {{"missing.fnt", "missing.fnt"}, {"broken.fnt", "line 6"}, {"pageless.fnt", "gone.png"}};
  // Measured before a log is captured, so this plain label cannot add to the line count checked in
  // the loop.
  const Size fallback = Label::create("12", "", BitmapLabel::kFallbackFontSize)->contentSize();
  for (const Case& c : cases) {
    test::CapturedLog log;
    Ref<BitmapLabel> label = BitmapLabel::create("12", c.fnt);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->hasBitmapFont()) << c.fnt;
    // A single warning per font, naming the cause, whether the file is absent, does not parse or
    // lacks its page image.
    EXPECT_EQ(log.lines().size(), 1u) << c.fnt;
    EXPECT_TRUE(log.has(LogLevel::Warning, c.logged)) << c.fnt;
    EXPECT_EQ(label->contentSize(), fallback) << c.fnt;
    EXPECT_EQ(label->string(), "12");
    EXPECT_GT(test::inkBox(drawn(label).get()).size.width, 10) << c.fnt;
    // Later text has to go through the TrueType layout too, so four digits must come out wider
    // than two.
    label->setString("1234");
    EXPECT_GT(label->contentSize().width, fallback.width) << c.fnt;
  }
}

}  // namespace
