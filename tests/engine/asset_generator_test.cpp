/*
 * Runs the asset generator on small manifests and on the game's own, then reads the written files
 * back. The fixture gives each test a temporary folder and collects the generator's warnings;
 * generate() writes the manifest, runs the generator and returns the output folder. From there the
 * tests decode pictures into RGBA bytes, split the font description into fields or walk the
 * property lists. Several generate the same pictures with and without labels, so that the pixels
 * that differ are the caption.
 */
#include "make_assets/asset_generator.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eng/log.h"
#include "make_assets/canvas.h"
#include "make_assets/language_dictionary.h"
#include "make_assets/palette.h"
#include "make_assets/text_ink.h"

namespace fs = std::filesystem;
using assetgen::Color4;
using assetgen::SurfacePtr;

namespace {

// A manifest with one image of every kind, each non-image kind, and the touch catcher.
const char* const kManifest =
    "# name\twidth\theight\tkind\tlabel\n"
    "\n"
    "CS_Help.png\t84\t84\tbutton\tHelp\n"
    "Transparent_Ipad.png\t64\t48\tbackground\t-\n"
    "Sky_bg.png\t120\t80\tbackground\tSky\n"
    "InnterLevel_DarkStars.png\t120\t40\tstar\t-\n"
    "star.png\t90\t90\tstar\t-\n"
    "heart.png\t80\t72\theart\t-\n"
    "clock.png\t40\t40\ticon\t-\n"
    "wrong-ans.png\t24\t24\tbadge\tX\n"
    "Pannel_Square.png\t64\t56\tpanel\t-\n"
    "popup.png\t62\t42\tpopup\t-\n"
    "Total_Sum.png\t70\t60\tboard\t-\n"
    "progressbar1.png\t100\t10\tbar\t-\n"
    "char1_Body_1.png\t60\t80\tcharacter\tBody\n"
    "MainScreen_Cloud.png\t130\t60\tdecor\t-\n"
    "Path_Stage_1_Digit_Button.png\t48\t48\ttile\t-\n"
    "Sub_Learn_Move_Shedow.png\t40\t38\tslot\t-\n"
    "CS_small_Star.plist\t-\t-\tparticle\t-\n"
    "New_Flower_1.plist\t-\t-\tparticle\t-\n"
    "fireworkstars.plist\t-\t-\tparticle\t-\n"
    "font.fnt\t-\t-\tfont\t-\n"
    "tap.mp3\t-\t-\tsound\t-\n"
    "MultiLanguage.plist\t-\t-\tdict\t-\n";

// kImages repeats the names and sizes of the sixteen picture rows of kManifest, so a row changed
// in one has to be changed in the other.
struct ImageSize {
  const char* name;
  int width, height;
};

const ImageSize kImages[] = {
    {"CS_Help.png", 84, 84},
    {"Transparent_Ipad.png", 64, 48},
    {"Sky_bg.png", 120, 80},
    {"InnterLevel_DarkStars.png", 120, 40},
    {"star.png", 90, 90},
    {"heart.png", 80, 72},
    {"clock.png", 40, 40},
    {"wrong-ans.png", 24, 24},
    {"Pannel_Square.png", 64, 56},
    {"popup.png", 62, 42},
    {"Total_Sum.png", 70, 60},
    {"progressbar1.png", 100, 10},
    {"char1_Body_1.png", 60, 80},
    {"MainScreen_Cloud.png", 130, 60},
    {"Path_Stage_1_Digit_Button.png", 48, 48},
    {"Sub_Learn_Move_Shedow.png", 40, 38},
};

// Reads in binary, so that the bytes compared are those on disk. A file that cannot be opened
// gives an empty string, not an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on any machine, which
// is what pixelAt reads. A picture that is missing or cannot be decoded gives a null pointer, so
// callers check it before use.
SurfacePtr loadRgba(const fs::path& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface of four bytes a pixel, such as loadRgba returns. Rows count from the top.
// Nothing checks x and y, so they must lie inside the picture.
Color4 pixelAt(SDL_Surface* s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// key=value fields of one line of a BMFont text file.
std::map<std::string, std::string> fntFields(const std::string& line) {
  // The line is cut at white space and each piece at its first equals sign: "char id=65 x=3" gives
  // id 65 and x 3, and the bare tag is dropped. Quotes stay part of the value, so the page's file
  // name has to be compared with its quotes.
  std::map<std::string, std::string> fields;
  std::istringstream in(line);
  std::string token;
  while (in >> token) {
    const auto eq = token.find('=');
    if (eq != std::string::npos) fields[token.substr(0, eq)] = token.substr(eq + 1);
  }
  return fields;
}

// The value element that follows each <key> of a plist's top-level dictionary.
std::map<std::string, pugi::xml_node> plistEntries(const pugi::xml_document& doc) {
  // The nodes are handles into the document, so doc must outlive the map. A key that occurs twice
  // keeps its later value. Looking up an absent key with [] gives a null node with an empty name,
  // which the checks of the element type then report.
  std::map<std::string, pugi::xml_node> entries;
  for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key"))
    entries[key.text().get()] = key.next_sibling();
  return entries;
}

// Manifests and output folders lie under root_, which TearDown deletes with all its contents.
// warnings_ gathers what is logged at warning level or above, so a test can demand a message or
// demand silence.
class AssetGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place and creates the folder, so the pattern has to be
    // a writable array and not a string literal.
    char pattern[] = "/tmp/assetgen-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The sink holds a pointer to this fixture, so it must be taken out before the fixture goes;
    // TearDown does that first.
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) {
      if (level >= eng::LogLevel::Warning) warnings_.push_back(text);
    });
  }

  void TearDown() override {
    eng::setLogSink(nullptr);
    fs::remove_all(root_);
  }

  // Writes `manifest` under `folder` in the temp dir and generates into `folder`/out.
  fs::path generate(const std::string& manifest, const std::string& folder = "run", bool expectSuccess = true) {
    const fs::path dir = root_ / folder;
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the manifest is complete on
    // disk when the generator opens it.
    std::ofstream(dir / "manifest") << manifest;
    EXPECT_EQ(assetgen::generateAssets((dir / "manifest").string(), (dir / "out").string()), expectSuccess);
    return dir / "out";
  }

  bool warned(const std::string& part) const {
    for (const std::string& w : warnings_)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path root_;
  std::vector<std::string> warnings_;
};

TEST_F(AssetGeneratorTest, WritesEveryImageAtItsListedSizeAndNoSounds) {
  const fs::path out = generate(kManifest);
  for (const ImageSize& image : kImages) {
    SCOPED_TRACE(image.name);
    SurfacePtr picture = loadRgba(out / image.name);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, image.width);
    EXPECT_EQ(picture->h, image.height);
  }
  EXPECT_FALSE(fs::exists(out / "tap.mp3"));
  // The text after << is built only when the check fails, so front() is reached only with at least
  // one warning in the list.
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(AssetGeneratorTest, TouchCatcherIsFullyTransparentWhileOtherImagesShowAtTheirCentre) {
  const fs::path out = generate(kManifest);
  SurfacePtr catcher = loadRgba(out / "Transparent_Ipad.png");
  ASSERT_TRUE(catcher);
  for (int y = 0; y < catcher->h; ++y)
    for (int x = 0; x < catcher->w; ++x) ASSERT_EQ(pixelAt(catcher.get(), x, y).a, 0) << x << "," << y;
  for (const ImageSize& image : kImages) {
    if (std::string(image.name) == "Transparent_Ipad.png") continue;
    SurfacePtr picture = loadRgba(out / image.name);
    ASSERT_TRUE(picture);
    EXPECT_GT(pixelAt(picture.get(), image.width / 2, image.height / 2).a, 0) << image.name;
  }
}

TEST_F(AssetGeneratorTest, ColoursFollowTheKindAndTheName) {
  const fs::path out = generate(kManifest);
  // Each probe names one pixel and a range for its colour, so shading may change a little without
  // breaking the test. The checks are lambdas without captures, which convert to the plain
  // function pointer held here. The dark strip is 120 wide with three stars, so the middle of the
  // first is at 120 / 3 / 2 = 20.
  struct Probe {
    const char* name;
    int x, y;
    bool (*looksRight)(Color4);
    const char* expected;
  } probes[] = {
      {"star.png", 45, 48, [](Color4 c) { return c.r > 200 && c.g > 150 && c.b < 120 && c.a == 255; }, "yellow"},
      // The first of the three stars in the dark strip.
      {"InnterLevel_DarkStars.png", 20, 22,
       [](Color4 c) { return c.r < 130 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20 && c.a == 255; },
       "dark grey"},
      {"heart.png", 40, 36, [](Color4 c) { return c.r > 180 && c.g < 100 && c.b < 110 && c.a == 255; }, "red"},
      {"Sub_Learn_Move_Shedow.png", 8, 19, [](Color4 c) { return c.a > 0 && c.a < 255 && c.r < 100; },
       "translucent dark"},
      {"MainScreen_Cloud.png", 90, 30, [](Color4 c) { return c.r > 230 && c.g > 230 && c.b > 230; }, "white"},
  };
  for (const Probe& probe : probes) {
    SurfacePtr picture = loadRgba(out / probe.name);
    ASSERT_TRUE(picture);
    const Color4 c = pixelAt(picture.get(), probe.x, probe.y);
    EXPECT_TRUE(probe.looksRight(c)) << probe.name << " should be " << probe.expected << " but is " << int(c.r) << ","
                                     << int(c.g) << "," << int(c.b) << "," << int(c.a);
  }
}

TEST_F(AssetGeneratorTest, LabelIsDrawnWhereItFitsAndLeftOutWhereItIsTooSmall) {
  // The two runs differ only in the label column, so a pixel that differs between them belongs to
  // the caption. The 10 by 10 button is too small for its label, so its two files must match byte
  // for byte.
  const fs::path labelled = generate("CS_Help.png\t84\t84\tbutton\tHelp\ntiny.png\t10\t10\tbutton\tHelp\n", "a");
  const fs::path plain = generate("CS_Help.png\t84\t84\tbutton\t-\ntiny.png\t10\t10\tbutton\t-\n", "b");
  SurfacePtr with = loadRgba(labelled / "CS_Help.png");
  SurfacePtr without = loadRgba(plain / "CS_Help.png");
  ASSERT_TRUE(with && without);
  int changedInMiddle = 0;
  // The window searched is 64 columns by 24 rows round the button's middle, 1536 pixels, and more
  // than 100 of them must have changed. The comparison adds 0 or 1, so a pixel counts once however
  // many of its channels differ.
  for (int y = 30; y < 54; ++y)
    for (int x = 10; x < 74; ++x) {
      const Color4 a = pixelAt(with.get(), x, y), b = pixelAt(without.get(), x, y);
      changedInMiddle += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_GT(changedInMiddle, 100);
  // Below the caption the button is untouched.
  const Color4 rimA = pixelAt(with.get(), 42, 79), rimB = pixelAt(without.get(), 42, 79);
  EXPECT_TRUE(rimA.r == rimB.r && rimA.g == rimB.g && rimA.b == rimB.b && rimA.a == 255 && rimB.a == 255);
  EXPECT_EQ(readFile(labelled / "tiny.png"), readFile(plain / "tiny.png"));
}

TEST_F(AssetGeneratorTest, BitmapFontDescribesEveryPrintableCharacterInsideItsPage) {
  const fs::path out = generate(kManifest);
  std::ifstream fnt(out / "font.fnt");
  ASSERT_TRUE(fnt);
  std::map<std::string, std::string> common, page;
  std::map<int, std::map<std::string, std::string>> chars;
  // No real count equals -1, so a description without its "chars" or "kernings" line fails the
  // comparisons further down.
  int declaredChars = -1, declaredKernings = -1;
  std::vector<std::map<std::string, std::string>> kernings;
  std::string line;
  // Lines are told apart by their first word and may come in any order; the checks that need the
  // page size wait until all are read. An absent number is an empty string, on which std::stoi
  // throws, and that fails the test.
  while (std::getline(fnt, line)) {
    const std::string tag = line.substr(0, line.find(' '));
    auto fields = fntFields(line);
    if (tag == "common") common = fields;
    if (tag == "page") page = fields;
    if (tag == "chars") declaredChars = std::stoi(fields["count"]);
    if (tag == "char") {
      EXPECT_TRUE(chars.emplace(std::stoi(fields["id"]), fields).second) << line;
    }
    if (tag == "kernings") declaredKernings = std::stoi(fields["count"]);
    if (tag == "kerning") kernings.push_back(fields);
  }
  EXPECT_EQ(page["id"], "0");
  ASSERT_EQ(page["file"], "\"font_0.png\"");
  const int scaleW = std::stoi(common["scaleW"]), scaleH = std::stoi(common["scaleH"]);
  EXPECT_EQ(common["pages"], "1");
  EXPECT_LE(std::stoi(common["base"]), std::stoi(common["lineHeight"]));
  EXPECT_GE(std::stoi(common["lineHeight"]), 40);

  SurfacePtr pageImage = loadRgba(out / "font_0.png");
  ASSERT_TRUE(pageImage);
  EXPECT_EQ(pageImage->w, scaleW);
  EXPECT_EQ(pageImage->h, scaleH);

  // The printable ASCII characters run from 32 to 126, and 126 - 32 + 1 = 95. With the count fixed
  // and each id then looked up, there is no room for a character outside that range.
  EXPECT_EQ(declaredChars, 95);
  ASSERT_EQ(chars.size(), 95u);
  for (int id = 32; id <= 126; ++id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(chars.count(id));
    auto& c = chars[id];
    const int x = std::stoi(c["x"]), y = std::stoi(c["y"]), w = std::stoi(c["width"]), h = std::stoi(c["height"]);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= scaleW && y + h <= scaleH);
    EXPECT_GT(std::stoi(c["xadvance"]), 0);
    EXPECT_EQ(c["page"], "0");
    EXPECT_EQ(c["chnl"], "15");
    if (id == ' ') continue;
    // Every glyph box holds white ink, and nothing but white.
    int ink = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) {
        const Color4 p = pixelAt(pageImage.get(), px, py);
        // The colour of a fully clear pixel does not matter. A partly clear one counts as ink and
        // must be pure white, so a glyph's soft edge may show in the alpha only.
        if (p.a == 0) continue;
        ++ink;
        ASSERT_TRUE(p.r == 255 && p.g == 255 && p.b == 255);
      }
    EXPECT_GT(ink, 0);
  }
  EXPECT_EQ(declaredKernings, static_cast<int>(kernings.size()));
  EXPECT_FALSE(kernings.empty());
  for (auto& k : kernings) {
    EXPECT_TRUE(chars.count(std::stoi(k["first"])) && chars.count(std::stoi(k["second"])));
    EXPECT_NE(std::stoi(k["amount"]), 0);
  }
}

TEST_F(AssetGeneratorTest, ParticleDescriptionsAreShortBurstsWithEveryKeyAndAFittingColour) {
  const fs::path out = generate(kManifest);
  const char* const realKeys[] = {"duration",
                                  "particleLifespan",
                                  "particleLifespanVariance",
                                  "angle",
                                  "angleVariance",
                                  "speed",
                                  "speedVariance",
                                  "gravityx",
                                  "gravityy",
                                  "sourcePositionVariancex",
                                  "sourcePositionVariancey",
                                  "startParticleSize",
                                  "startParticleSizeVariance",
                                  "finishParticleSize",
                                  "finishParticleSizeVariance",
                                  "startColorRed",
                                  "startColorGreen",
                                  "startColorBlue",
                                  "startColorAlpha",
                                  "startColorVarianceRed",
                                  "startColorVarianceGreen",
                                  "startColorVarianceBlue",
                                  "startColorVarianceAlpha",
                                  "finishColorRed",
                                  "finishColorGreen",
                                  "finishColorBlue",
                                  "finishColorAlpha",
                                  "finishColorVarianceRed",
                                  "finishColorVarianceGreen",
                                  "finishColorVarianceBlue",
                                  "finishColorVarianceAlpha",
                                  "rotationStart",
                                  "rotationEnd",
                                  "radialAcceleration",
                                  "tangentialAcceleration",
                                  "emissionRate"};
  // colourFits gets the three start colours and the variance of the red. The fireworks are judged
  // by that variance alone, the other two by the colour: yellow for the star, and red with more
  // blue than green for the flower.
  struct Expected {
    const char* name;
    bool (*colourFits)(double r, double g, double b, double varianceR);
  } particles[] = {
      {"CS_small_Star.plist", [](double r, double g, double b, double) { return r > 0.9 && g > 0.7 && b < 0.4; }},
      {"New_Flower_1.plist", [](double r, double g, double b, double) { return r > 0.9 && b > g; }},
      {"fireworkstars.plist", [](double, double, double, double varianceR) { return varianceR >= 0.3; }},
  };
  for (const Expected& particle : particles) {
    SCOPED_TRACE(particle.name);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((out / particle.name).c_str()));
    auto entries = plistEntries(doc);
    // A value that is missing or not a number reads as -1e9, far below the lower bounds that
    // follow, so it cannot pass for a small real value.
    auto number = [&](const char* key) { return entries[key].text().as_double(-1e9); };
    for (const char* key : realKeys) EXPECT_STREQ(entries[key].name(), "real") << key;
    for (const char* key : {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"})
      EXPECT_STREQ(entries[key].name(), "integer") << key;
    EXPECT_STREQ(entries["textureFileName"].name(), "string");
    EXPECT_STREQ(entries["textureFileName"].text().get(), "particle.png");
    EXPECT_EQ(number("emitterType"), 0);
    EXPECT_EQ(number("blendFuncSource"), 770);
    EXPECT_EQ(number("blendFuncDestination"), 1);
    EXPECT_GE(number("duration"), 0.3);
    EXPECT_LE(number("duration"), 1.0);
    EXPECT_GT(number("particleLifespan"), 0);
    EXPECT_LT(number("particleLifespan") + number("particleLifespanVariance"), 2.0);
    EXPECT_GT(number("maxParticles"), 0);
    // The emitter must be able to reach its particle limit within its duration, with half a
    // particle allowed for rounding: 40 particles in 0.5 s need a rate of at least 39.5 / 0.5 =
    // 79.
    EXPECT_GE(number("emissionRate") * number("duration"), number("maxParticles") - 0.5);
    EXPECT_TRUE(particle.colourFits(number("startColorRed"), number("startColorGreen"), number("startColorBlue"),
                                    number("startColorVarianceRed")));
  }
  SurfacePtr dot = loadRgba(out / "particle.png");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->w, 32);
  EXPECT_EQ(dot->h, 32);
  const Color4 centre = pixelAt(dot.get(), 16, 16);
  EXPECT_TRUE(centre.r == 255 && centre.g == 255 && centre.b == 255 && centre.a > 200);
  EXPECT_EQ(pixelAt(dot.get(), 0, 0).a, 0);
}

TEST_F(AssetGeneratorTest, LanguageDictionaryHasElevenTextsForEveryKey) {
  const fs::path out = generate(kManifest);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((out / "MultiLanguage.plist").c_str()));
  auto entries = plistEntries(doc);
  for (const char* key : {"Learn", "Time", "Challenge", "lives", "countdown"}) {
    ASSERT_TRUE(entries.count(key)) << key;
    EXPECT_STREQ(entries[key].child("string").text().get(), key);
  }
  // This goes through the keys found in the file, not just the five above, so one text too few or
  // too many is reported with its key.
  for (auto& [key, value] : entries) {
    ASSERT_STREQ(value.name(), "array") << key;
    int strings = 0;
    for (pugi::xml_node item : value.children()) {
      EXPECT_STREQ(item.name(), "string") << key;
      ++strings;
    }
    EXPECT_EQ(strings, assetgen::kLanguageCount) << key;
  }
}

TEST_F(AssetGeneratorTest, MalformedLinesAreReportedWithTheirLineNumberAndSkippedUnknownKindsStillDrawn) {
  const fs::path out = generate(
      "# header\n"
      "ok.png\t20\t20\ttile\t-\n"
      "short.png\t20\n"
      "badsize.png\twide\t20\ttile\t-\n"
      "odd.png\t20\t20\tsculpture\t-\n"
      "after.png\t30\t10\tbar\t-\n");
  EXPECT_TRUE(warned("manifest:3:")) << "short line";
  EXPECT_TRUE(warned("manifest:4:")) << "bad size";
  EXPECT_TRUE(warned("sculpture")) << "unknown kind";
  EXPECT_FALSE(fs::exists(out / "short.png"));
  EXPECT_FALSE(fs::exists(out / "badsize.png"));
  SurfacePtr odd = loadRgba(out / "odd.png");
  ASSERT_TRUE(odd);
  EXPECT_EQ(pixelAt(odd.get(), 10, 10).a, 255);
  EXPECT_TRUE(fs::exists(out / "ok.png"));
  EXPECT_TRUE(fs::exists(out / "after.png"));
}

TEST_F(AssetGeneratorTest, NamesThatLeaveTheAssetFolderAreNotWritten) {
  const std::string absolute = (root_ / "absolute.png").string();
  // The output folder is run/out, so the first name would land in run, still inside the test's own
  // folder. The second is an absolute path, and joining a folder to an absolute path with / gives
  // the absolute path alone.
  const fs::path out = generate("../escaped.png\t20\t20\ttile\t-\n" + absolute + "\t20\t20\ttile\t-\n");
  EXPECT_FALSE(fs::exists(out.parent_path() / "escaped.png"));
  EXPECT_FALSE(fs::exists(absolute));
  EXPECT_TRUE(warned("../escaped.png"));
  EXPECT_TRUE(warned(absolute));
}

TEST_F(AssetGeneratorTest, UnreadableManifestFailsAndWritesNothing) {
  // The generator is called directly because generate() would write the manifest that has to be
  // absent here.
  EXPECT_FALSE(assetgen::generateAssets((root_ / "missing").string(), (root_ / "out").string()));
  EXPECT_FALSE(fs::exists(root_ / "out"));
  EXPECT_FALSE(warnings_.empty());
}

TEST_F(AssetGeneratorTest, UnwritableOutputFolderFails) {
  // A plain file in the folder's place keeps the folder from being made even for a user whom
  // permissions would not stop.
  std::ofstream(root_ / "blocker") << "a file where the folder should be";
  std::ofstream(root_ / "manifest") << "ok.png\t20\t20\ttile\t-\n";
  EXPECT_FALSE(assetgen::generateAssets((root_ / "manifest").string(), (root_ / "blocker").string()));
  EXPECT_FALSE(warnings_.empty());
}

TEST_F(AssetGeneratorTest, CopiesTheLabelFontAndTheManifest) {
  const fs::path out = generate(kManifest);
  EXPECT_EQ(readFile(out / "DejaVuSans.ttf"), readFile(assetgen::kLabelFont));
  EXPECT_EQ(readFile(out / "manifest"), kManifest);
}

// "Cars" and "Comic Sans" stand for faces narrower than DejaVu Sans, "Arial" for a face with Arial's widths;
// the game's texts fit their places in them, and the engine finds each by the typeface's name.
TEST_F(AssetGeneratorTest, EachTypefaceIsItsStandInFaceUnderItsName) {
  const fs::path out =
      generate("Arial.ttf\t-\t-\ttypeface\t-\nCars.ttf\t-\t-\ttypeface\t-\nComic Sans.ttf\t-\t-\ttypeface\t-\n");
  const std::string narrow = readFile(assetgen::kNarrowFont);
  const std::string arial = readFile(assetgen::kArialFont);
  // Unreadable files come back empty, and two empty strings would match, so the sources are
  // checked first.
  ASSERT_FALSE(narrow.empty());
  ASSERT_FALSE(arial.empty());
  EXPECT_EQ(readFile(out / "Arial.ttf"), arial);
  EXPECT_EQ(readFile(out / "Cars.ttf"), narrow);
  EXPECT_EQ(readFile(out / "Comic Sans.ttf"), narrow);
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(AssetGeneratorTest, SameManifestGivesTheSameBytes) {
  const fs::path first = generate(kManifest, "first");
  const fs::path second = generate(kManifest, "second");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(first)) names.insert(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(second)) EXPECT_TRUE(names.count(entry.path().filename().string()));
  // The 25 are 16 pictures, 3 particle descriptions and particle.png, font.fnt and font_0.png, the
  // dictionary, the label font and the copy of the manifest.
  EXPECT_GE(names.size(), 25u);
  for (const std::string& name : names) EXPECT_EQ(readFile(first / name), readFile(second / name)) << name;
}

}  // namespace

namespace {

struct ManifestImage {
  std::string name, width, height, kind, label;
};

// The pictures of the game's own manifest.
std::vector<ManifestImage> gameImages() {
  std::vector<ManifestImage> images;
  std::istringstream in(readFile(GLIMBERY_GAME_MANIFEST));
  const std::set<std::string> notPictures = {"particle", "font", "typeface", "music", "sound", "voice", "dict"};
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string column; std::getline(fields, column, '\t');) columns.push_back(column);
    // The order of the tests matters: the first character is looked at only if the line has one,
    // and the fourth column only if there are five. Reading up to each tab drops an empty last
    // column, so a row that ends in a tab has four and is passed over.
    if (line.empty() || line[0] == '#' || columns.size() != 5 || notPictures.count(columns[3])) continue;
    images.push_back({columns[0], columns[1], columns[2], columns[3], columns[4]});
  }
  return images;
}

// The pictures as manifest lines, with their labels or without.
std::string manifestOf(const std::vector<ManifestImage>& images, bool withLabels) {
  std::string text;
  for (const ManifestImage& image : images)
    text += image.name + "\t" + image.width + "\t" + image.height + "\t" + image.kind + "\t" +
            (withLabels ? image.label : "-") + "\n";
  return text;
}

float contrast(Color4 a, Color4 b) { return assetgen::contrastRatio(a, b); }

}  // namespace

// Every caption the generator writes on the game's pictures reads at 4.5:1 or more against each pixel it covers.
// The game's backgrounds carry none: the play covers their corners (the title's leaf and apples hide one), and
// "Menu BG" tells a child nothing.
TEST_F(AssetGeneratorTest, CaptionsOfTheGamesPicturesContrastWithWhatTheyCover) {
  const std::vector<ManifestImage> images = gameImages();
  ASSERT_GT(images.size(), 100u);
  const fs::path labelled = generate(manifestOf(images, true), "labelled");
  const fs::path plain = generate(manifestOf(images, false), "plain");
  int captions = 0;
  for (const ManifestImage& image : images) {
    if (image.kind == "background") {
      EXPECT_EQ(image.label, "-") << image.name;
    }
    if (image.label == "-" || image.name.find("Transparent") != std::string::npos) continue;
    SurfacePtr with = loadRgba(labelled / image.name), without = loadRgba(plain / image.name);
    ASSERT_TRUE(with && without) << image.name;
    // The caption's pixels are those it changed. Its ink is black or white; where the picture is too busy, a
    // plate of the other colour lies under it, and the plate covers more of the caption's box than the letters.
    std::vector<std::pair<Color4, Color4>> changed;  // (with, without)
    long blacks = 0, whites = 0;
    for (int y = 0; y < with->h; ++y)
      for (int x = 0; x < with->w; ++x) {
        const Color4 a = pixelAt(with.get(), x, y), b = pixelAt(without.get(), x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        changed.emplace_back(a, b);
        blacks += a.r == 0 && a.g == 0 && a.b == 0;
        whites += a.r == 255 && a.g == 255 && a.b == 255;
      }
    if (changed.empty()) continue;  // too small for a caption
    ++captions;
    const Color4 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Pure black and pure white together mean a plate, and the rarer of the two is then the ink:
    // 300 black and 900 white pixels are black letters on a white plate. If only one of them is
    // present, that one is the ink.
    const bool plated = blacks > 0 && whites > 0;
    const Color4 ink = (blacks > 0 && (!plated || blacks < whites)) ? black : white;
    // 21 is the contrast of black on white, the highest there is, so the pixels measured can only
    // lower it.
    float worst = 21;
    if (plated) {
      worst = contrast(black, white);
    } else {
      // Pixels of the plain picture that are less than half opaque are passed over, as what will
      // lie behind them is not known here.
      for (const auto& pixel : changed)
        if (pixel.second.a >= 128) worst = std::min(worst, contrast(ink, pixel.second));
    }
    EXPECT_GE(worst, 4.5f) << image.name << " \"" << image.label << "\"";
  }
  EXPECT_GT(captions, 30);
}

// A background's caption keeps to its lower-left corner, out of the play area.
TEST_F(AssetGeneratorTest, ABackgroundsCaptionKeepsToItsLowerLeftCorner) {
  const fs::path labelled = generate("Sky_bg.png\t1024\t768\tbackground\tSky\n", "labelled");
  const fs::path plain = generate("Sky_bg.png\t1024\t768\tbackground\t-\n", "plain");
  SurfacePtr with = loadRgba(labelled / "Sky_bg.png"), without = loadRgba(plain / "Sky_bg.png");
  ASSERT_TRUE(with && without);
  // In this picture of 1024 by 768 the caption must keep to x below 256 and y above 672, with y
  // counted down from the top.
  int changed = 0;
  for (int y = 0; y < with->h; ++y)
    for (int x = 0; x < with->w; ++x) {
      const Color4 a = pixelAt(with.get(), x, y), b = pixelAt(without.get(), x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      ++changed;
      EXPECT_LT(x, with->w / 4);
      EXPECT_GT(y, with->h * 7 / 8);
      // One stray pixel settles it: returning here keeps a misplaced caption from reporting a
      // failure for each of its pixels.
      if (x >= with->w / 4 || y <= with->h * 7 / 8) return;
    }
  EXPECT_GT(changed, 100);
}

// The game writes white numbers on tiles, boards and buttons, and black sums or a white "x" on badges and
// panels, unless the generator's table of inks names the picture's own (black numbers on the help page's
// pieces, white titles on the popups, both on the pictures the help page and the instructions write black on
// and the game white): the middle of each such picture takes that text at 4.5:1 or more, and each plate in it
// takes the plate's ink. Tiles look nothing like slots.
TEST_F(AssetGeneratorTest, PicturesTheGameWritesOnTakeItsTextAndTilesDifferFromSlots) {
  const std::vector<ManifestImage> images = gameImages();
  const fs::path out = generate(manifestOf(images, false), "plain");
  const Color4 white{255, 255, 255, 255}, black{0, 0, 0, 255};
  int checked = 0;
  for (const ManifestImage& image : images) {
    // The inks are chosen in steps, and a later step overrules an earlier one: first the kind of
    // picture, then the generator's own table. A disabled button starts with none, yet gets one if
    // the table names it.
    std::vector<Color4> inks;
    const bool named = assetgen::colourNamedIn(image.name).has_value();
    const bool inactive = assetgen::nameMentions(image.name, {"disabled", "disbled", "_off"});
    if (image.kind == "tile" || image.kind == "board" || (image.kind == "button" && !inactive)) inks = {white};
    // Taking both inks at 4.5:1 leaves little choice of colour: by the WCAG formula the relative
    // luminance must be at least 0.175 for black and at most about 0.183 for white.
    if ((image.kind == "badge" || image.kind == "panel") && !named) inks = {white, black};
    const assetgen::Ink written = assetgen::inkWrittenOn(image.name);
    if (written == assetgen::Ink::Both) inks = {white, black};
    if (written == assetgen::Ink::White || written == assetgen::Ink::Black)
      inks = {written == assetgen::Ink::White ? white : black};
    SurfacePtr picture = loadRgba(out / image.name);
    ASSERT_TRUE(picture) << image.name;
    const uint8_t middleAlpha = pixelAt(picture.get(), picture->w / 2, picture->h / 2).a;
    // A tile is solid where a slot is see-through.
    if (image.kind == "tile") {
      EXPECT_EQ(middleAlpha, 255) << image.name;
    }
    if (image.kind == "slot") {
      EXPECT_LT(middleAlpha, 128) << image.name;
    }
    if (inks.empty()) continue;
    ++checked;
    const std::vector<assetgen::Plate> plates = assetgen::platesOn(image.name);
    // A plate takes its own ink; its edge, where it fades into the picture, takes neither.
    auto inkAt = [&](int x, int y) -> std::vector<Color4> {
      for (const assetgen::Plate& p : plates) {
        // A plate's centre and half size are fractions of the picture, and the result is the
        // distance in pixels from the plate's edge, negative inside. In a picture 200 wide, a
        // plate centred at 0.5 with a half width of 0.25 runs from 50 to 150, and column 60 gives
        // |60.5 - 100| - 50 = -10.5.
        const float offX = std::abs(x + 0.5f - p.x * picture->w) - p.halfWidth * picture->w;
        const float offY = std::abs(y + 0.5f - p.y * picture->h) - p.halfHeight * picture->h;
        if (offX < -3 && offY < -3) return {p.ink == assetgen::Ink::White ? white : black};
        // Pixels deeper inside have returned already, so this catches the band of 3 pixels on
        // either side of the edge. In the example above column 48 is 1.5 outside and falls in it,
        // if its row is near enough too.
        if (offX < 3 && offY < 3) return {};
      }
      return inks;
    };
    float worst = 21;
    // Only the middle half of the width and of the height is searched, so frames and rims may have
    // any colour.
    for (int y = picture->h / 4; y < picture->h * 3 / 4; ++y)
      for (int x = picture->w / 4; x < picture->w * 3 / 4; ++x) {
        const Color4 c = pixelAt(picture.get(), x, y);
        if (c.a < 128) continue;
        for (Color4 ink : inkAt(x, y)) worst = std::min(worst, contrast(ink, c));
      }
    EXPECT_GE(worst, 4.5f) << image.name << " (" << image.kind << ")";
  }
  EXPECT_GT(checked, 30);
}

// The result panel lays the character's mouth 5 below and 1 right of its eyes' middle (both pictures at their
// manifest sizes, in design units): the mouth keeps to the lower part of its picture, clear of the eyes, open or
// shut, happy or sad.
TEST_F(AssetGeneratorTest, TheCharactersMouthLiesBelowItsEyes) {
  const std::vector<ManifestImage> images = gameImages();
  const fs::path out = generate(manifestOf(images, false), "plain");
  const eng::Vec2 eyesAt{868, 582}, mouthAt{869, 577};
  for (const char* eyesName : {"char1_eye_ani_1.png", "char1_eye_ani_2.png"})
    for (const char* mouthName : {"char1_Expression_happy.png", "char1_Expression_sad.png"}) {
      SurfacePtr eyes = loadRgba(out / eyesName), mouth = loadRgba(out / mouthName);
      ASSERT_TRUE(eyes && mouth) << eyesName << " " << mouthName;
      // A mouth pixel at (x, y) of its picture lies at (dx, dy) of the eyes' picture.
      const int dx = static_cast<int>(mouthAt.x - mouth->w / 2.0f - (eyesAt.x - eyes->w / 2.0f));
      // Both offsets are the distance between the two top left corners; y is turned over because
      // design y grows upwards and rows grow downwards. With eyes of 100 by 60 and a mouth of 60
      // by 40, dx is 839 - 818 = 21 and dy is 612 - 597 = 15.
      const int dy = static_cast<int>((eyesAt.y + eyes->h / 2.0f) - (mouthAt.y + mouth->h / 2.0f));
      int drawn = 0, overlapping = 0;
      for (int y = 0; y < mouth->h; ++y)
        for (int x = 0; x < mouth->w; ++x) {
          if (pixelAt(mouth.get(), x, y).a < 128) continue;
          ++drawn;
          const int ex = x + dx, ey = y + dy;
          // The bounds are tested before pixelAt, which has no check of its own. A mouth pixel
          // outside the eyes' picture overlaps nothing.
          if (ex >= 0 && ey >= 0 && ex < eyes->w && ey < eyes->h && pixelAt(eyes.get(), ex, ey).a >= 128) ++overlapping;
        }
      // Without this a blank mouth would pass the overlap check.
      EXPECT_GT(drawn, 0) << mouthName;
      EXPECT_EQ(overlapping, 0) << eyesName << " and " << mouthName;
    }
}

// Pictures a child reads at a glance say what they stand for: the title's floating signs are a plus and a minus
// (not the words), its apples are red, and the level grid's total, which the game writes right of the panel's
// middle, has a star at the panel's left end.
TEST_F(AssetGeneratorTest, PicturesSayWhatTheyStandFor) {
  const fs::path out = generate(manifestOf(gameImages(), true), "labelled");
  // Positions are fractions of the width and height from the top left and must stay below 1, which
  // would be one past the last pixel. ASSERT cannot be used in a lambda that returns a colour, so
  // a missing picture is noted with EXPECT and a default colour returned.
  auto at = [&out](const char* name, float x, float y) {
    SurfacePtr picture = loadRgba(out / name);
    EXPECT_TRUE(picture) << name;
    if (!picture) return Color4{};
    return pixelAt(picture.get(), static_cast<int>(x * picture->w), static_cast<int>(y * picture->h));
  };
  auto yellow = [](Color4 c) { return c.r > 200 && c.g > 150 && c.b < 120 && c.a == 255; };
  auto red = [](Color4 c) { return c.r > 170 && c.g < 90 && c.b < 90 && c.a == 255; };
  // A plus: solid in the middle and along its arms, clear between them.
  EXPECT_EQ(at("MainScreen_Addition.png", 0.5f, 0.5f).a, 255);
  EXPECT_EQ(at("MainScreen_Addition.png", 0.5f, 0.15f).a, 255);
  EXPECT_EQ(at("MainScreen_Addition.png", 0.15f, 0.5f).a, 255);
  EXPECT_EQ(at("MainScreen_Addition.png", 0.25f, 0.25f).a, 0);
  EXPECT_EQ(at("MainScreen_Addition.png", 0.75f, 0.75f).a, 0);
  // A minus: a bar across the middle, clear above and below it.
  EXPECT_EQ(at("MainScreen_Substraction.png", 0.5f, 0.5f).a, 255);
  EXPECT_EQ(at("MainScreen_Substraction.png", 0.15f, 0.5f).a, 255);
  EXPECT_EQ(at("MainScreen_Substraction.png", 0.5f, 0.15f).a, 0);
  EXPECT_EQ(at("MainScreen_Substraction.png", 0.5f, 0.85f).a, 0);
  EXPECT_TRUE(red(at("MainScreen_Apple.png", 0.5f, 0.6f)));
  // 0.36 * 76 / 360 is 0.076, so the probe lies close to the left end, halfway down: column 27 if
  // the picture is 360 wide.
  EXPECT_TRUE(yellow(at("Pannel_TotalLevelStar.png", 0.36f * 76 / 360, 0.5f)));
}

// The result pages write across the high-score emblem (140 x 140): the best time or stars, 50 to 60 px, 35 to 40
// above its middle, and a caption of two lines of 20 to 25 px, 25 below it, each line up to about 100 wide.
// Under them the emblem is one solid surface: no ring, ribbon or edge runs through the texts.
TEST_F(AssetGeneratorTest, TheHighScoreEmblemIsOneSurfaceUnderItsTexts) {
  const fs::path out = generate(manifestOf(gameImages(), false), "plain");
  SurfacePtr emblem = loadRgba(out / "highscoreSymbol.png");
  ASSERT_TRUE(emblem);
  const int midX = emblem->w / 2, midY = emblem->h / 2;
  const Color4 middle = pixelAt(emblem.get(), midX, midY);
  int apart = 0;
  // The rows reach 65 up because a line of 60 px centred 35 above the middle ends there, and 50
  // down because two lines of 25 px centred 25 below do. In a picture of 140 by 140 that is rows 5
  // to 120 and columns 20 to 120.
  for (int y = midY - 65; y <= midY + 50; ++y)
    for (int x = midX - 50; x <= midX + 50; ++x) {
      const Color4 c = pixelAt(emblem.get(), x, y);
      // A pixel counts when it is not fully opaque or when its contrast with the middle pixel
      // reaches 1.1. Equal colours give 1, so slight shading passes and a visible edge does not.
      apart += c.a < 255 || contrast(c, middle) >= 1.1f;
    }
  EXPECT_EQ(apart, 0);
}
