/*
 * Checks that property lists are read into typed values, and that bad input ends in fallbacks and
 * a warning instead of an error. Most tests wrap a fragment with plist(), parse it with
 * Plist::fromString and read it back through chained lookups. A lookup that finds nothing gives a
 * value of type None, so the fallback passed to the final accessor decides the result. The
 * PlistFiles tests go through Plist::fromAsset, which needs a running host and an asset root set
 * beforehand. CapturedLog must exist before the parse whose warnings are counted.
 */
#include "eng/plist.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "eng/director.h"
#include "eng/headless.h"
#include "service_fixtures.h"

using namespace eng;

namespace {

std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>";
}

// Puts one integer inside the given number of arrays, so depth counts the arrays and not the
// number or the plist element.
std::string nestedArrays(int depth) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<array>";
  xml += "<integer>1</integer>";
  for (int i = 0; i < depth; ++i) xml += "</array>";
  return plist(xml);
}

// Counts warnings only, so messages at other levels do not affect the tests that expect exactly
// one.
int warnings(const test::CapturedLog& log) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.level == LogLevel::Warning;
  return n;
}

}  // namespace

TEST(Plist, ReadsEveryTypeAndNesting) {
  Plist p = Plist::fromString(plist(R"(<dict>
    <key>name</key><string>Glimbery &amp; friends</string>
    <key>count</key><integer>-42</integer>
    <key>ratio</key><real>0.25</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2014-05-01T10:00:00Z</date>
    <key>blob</key><data>AAEC</data>
    <key>list</key><array>
      <string>a</string>
      <dict><key>inner</key><array><integer>7</integer></array></dict>
      <array/>
    </array>
    <key>empty</key><dict/>
  </dict>)"));
  ASSERT_TRUE(p.isDict());
  EXPECT_EQ(p.size(), 9u);
  EXPECT_EQ(p["name"].asString(), "Glimbery & friends");
  EXPECT_EQ(p["count"].asInteger(), -42);
  EXPECT_EQ(p["count"].asNumber(), -42.0);
  EXPECT_EQ(p["ratio"].asNumber(), 0.25);
  EXPECT_EQ(p["ratio"].type(), Plist::Type::Real);
  EXPECT_TRUE(p["on"].asBool(false));
  EXPECT_FALSE(p["off"].asBool(true));
  // Dates and data come back as the text written in the file, neither parsed nor decoded.
  EXPECT_EQ(p["when"].asString(), "2014-05-01T10:00:00Z");
  EXPECT_EQ(p["blob"].asString(), "AAEC");
  ASSERT_TRUE(p["list"].isArray());
  EXPECT_EQ(p["list"].size(), 3u);
  EXPECT_EQ(p["list"][0].asString(), "a");
  EXPECT_EQ(p["list"][1]["inner"][0].asInteger(), 7);
  EXPECT_TRUE(p["list"][2].isArray());
  EXPECT_EQ(p["list"][2].size(), 0u);
  EXPECT_TRUE(p["empty"].isDict());
  EXPECT_TRUE(p.contains("empty"));
  EXPECT_FALSE(p.contains("absent"));
}

TEST(Plist, TextKeepsItsSpacesAndCdata) {
  Plist p = Plist::fromString(plist(R"(<array>
    <string> </string><string>  two words </string><string><![CDATA[<b>&]]></string><string/>
    <string>a<!-- note -->b</string></array>)"));
  // The line breaks and spaces between elements are not entries, while spaces inside a string are
  // kept.
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].asString("x"), " ");
  EXPECT_EQ(p[1].asString(), "  two words ");
  EXPECT_EQ(p[2].asString(), "<b>&");
  // The fallback "x" would show up if the empty element counted as missing, so this proves it is a
  // real, empty string.
  EXPECT_EQ(p[3].asString("x"), "");
  // The XML comment splits the text in two, and both pieces are joined.
  EXPECT_EQ(p[4].asString(), "ab");
}

TEST(Plist, WrongTypesAndMissingEntriesGiveTheFallback) {
  Plist p =
      Plist::fromString(plist("<dict><key>s</key><string>12</string><key>i</key><integer>3</integer><key>b</key><true/>"
                              "<key>a</key><array><string>x</string></array></dict>"));
  EXPECT_EQ(p["s"].asInteger(-1), -1);  // text is not a number
  EXPECT_EQ(p["s"].asNumber(-1), -1);
  EXPECT_FALSE(p["s"].asBool(false));
  EXPECT_EQ(p["i"].asString("fallback"), "fallback");
  EXPECT_EQ(p["b"].asInteger(9), 9);
  EXPECT_EQ(p["a"].asString("f"), "f");
  EXPECT_TRUE(p["i"].asDict().empty());
  EXPECT_TRUE(p["i"].asArray().empty());
  EXPECT_EQ(p["i"].size(), 0u);
  // Looking into a value that is not a container gives None instead of failing, so a long path
  // needs no check at each step.
  EXPECT_EQ(p["i"]["key"].type(), Plist::Type::None);
  EXPECT_EQ(p["a"][1].type(), Plist::Type::None);
  // The largest index catches a bounds check written as index + 1, which would wrap to 0.
  EXPECT_EQ(p["a"][std::numeric_limits<size_t>::max()].asString("end"), "end");
  EXPECT_EQ(p[0].type(), Plist::Type::None);  // a dictionary is not indexed
  EXPECT_EQ(p["missing"]["deeper"][3].asString("key"), "key");
  EXPECT_EQ(Plist()["x"].asNumber(2.5), 2.5);
}

TEST(Plist, NumbersThatDoNotFitOrParseHaveNoValue) {
  const int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
  // One array element, with the type it should be read as and what asInteger should return for it.
  // None of the elements is -7, so that result can only be the fallback.
  struct Case {
    std::string element;
    Plist::Type type;
    int64_t asInteger;  // with fallback -7
  };
  // An integer one past the 64-bit range has no value, but a real beyond it is held at the nearest
  // limit when read as an integer. Fractions are cut towards zero, so -2.75 gives -2. 1e999 does
  // not fit a double and has no value at all.
  const std::vector<Case> cases = {
      {"<integer>9223372036854775807</integer>", Plist::Type::Integer, max},
      {"<integer>-9223372036854775808</integer>", Plist::Type::Integer, min},
      {"<integer>9223372036854775808</integer>", Plist::Type::None, -7},
      {"<integer>123456789012345678901234567890</integer>", Plist::Type::None, -7},
      {"<integer> +42 </integer>", Plist::Type::Integer, 42},
      {"<integer>12abc</integer>", Plist::Type::None, -7},
      {"<integer>0x10</integer>", Plist::Type::None, -7},
      {"<integer>1.5</integer>", Plist::Type::None, -7},
      {"<integer></integer>", Plist::Type::None, -7},
      {"<integer>+-3</integer>", Plist::Type::None, -7},
      {"<real>2.75</real>", Plist::Type::Real, 2},
      {"<real>-2.75</real>", Plist::Type::Real, -2},
      {"<real>1e300</real>", Plist::Type::Real, max},
      {"<real>-1e300</real>", Plist::Type::Real, min},
      {"<real>1e999</real>", Plist::Type::None, -7},
      {"<real>nan</real>", Plist::Type::None, -7},
      {"<real>inf</real>", Plist::Type::None, -7},
      {"<real>3</real>", Plist::Type::Real, 3},
      {"<real>.5e1</real>", Plist::Type::Real, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    Plist p = Plist::fromString(plist("<array>" + c.element + "</array>"));
    EXPECT_EQ(p[0].type(), c.type);
    EXPECT_EQ(p[0].asInteger(-7), c.asInteger);
  }
}

TEST(Plist, DictionaryKeysPairWithTheNextValue) {
  Plist p = Plist::fromString(plist(R"(<dict>
    <string>value without a key</string>
    <key>dup</key><integer>1</integer>
    <key>lonely</key>
    <key>dup</key><integer>2</integer>
    <key>odd</key><unknown/>
    <key>last</key>
  </dict>)"));
  // Only "dup" and "odd" remain. A key followed by another key, or by the end, is dropped, and so
  // is a value without a key. The later "dup" wins, and "odd" stays present without a value.
  EXPECT_EQ(p.size(), 2u);
  EXPECT_EQ(p["dup"].asInteger(), 2);
  EXPECT_FALSE(p.contains("lonely"));
  EXPECT_FALSE(p.contains("last"));
  EXPECT_TRUE(p.contains("odd"));
  EXPECT_EQ(p["odd"].type(), Plist::Type::None);
}

TEST(Plist, UnknownElementsKeepTheirPlaceInAnArray) {
  Plist p = Plist::fromString(plist("<array><string>0</string><mystery>?</mystery><string>2</string></array>"));
  ASSERT_EQ(p.size(), 3u);
  // The unknown element leaves an empty slot, so "2" keeps index 2 and does not move up to 1.
  EXPECT_EQ(p[1].type(), Plist::Type::None);
  EXPECT_EQ(p[2].asString(), "2");
}

TEST(Plist, UnreadableTextGivesAnEmptyDictionaryAndOneLogLine) {
  // The last input holds a zero byte, at which a plain literal would end. Its length is therefore
  // passed in: 7 + 8 + 3 + 9 + 8 = 35.
  const std::vector<std::string> inputs = {
      "",
      "not xml at all",
      "<plist version=\"1.0\"><dict><key>a</key><string>b</string></plist>",
      "<plist><dict>",
      "<plist/>",
      "<plist>just text</plist>",
      "<html><body/></html>",
      std::string("<plist><string>a\0b</string></plist>", 35),
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    test::CapturedLog log;
    Plist p = Plist::fromString(input);
    // The result is an empty dictionary and not None, so callers can look up keys in it straight
    // away.
    EXPECT_TRUE(p.isDict());
    EXPECT_EQ(p.size(), 0u);
    EXPECT_EQ(warnings(log), 1);
  }
}

TEST(Plist, TopLevelMayBeABareDictionaryOrAnyValue) {
  // The surrounding plist element is optional, and the outermost value need not be a dictionary.
  EXPECT_EQ(Plist::fromString("<dict><key>k</key><integer>5</integer></dict>")["k"].asInteger(), 5);
  EXPECT_EQ(Plist::fromString(plist("<string>only</string>")).asString(), "only");
}

TEST(Plist, NestingIsAcceptedUpToTheLimitAndRefusedBeyond) {
  {
    test::CapturedLog log;
    Plist p = Plist::fromString(nestedArrays(Plist::kMaxDepth));
    const Plist* inner = &p;
    // Steps into one array on each pass, so after kMaxDepth passes it stands on the integer.
    for (int i = 0; i < Plist::kMaxDepth; ++i) inner = &(*inner)[0];
    EXPECT_EQ(inner->asInteger(), 1);
    EXPECT_EQ(warnings(log), 0);
  }
  // One level past the limit checks the exact boundary. 200000 levels check that the refusal comes
  // before recursion could exhaust the stack.
  for (int depth : {Plist::kMaxDepth + 1, 200000}) {
    SCOPED_TRACE(depth);
    test::CapturedLog log;
    Plist p = Plist::fromString(nestedArrays(depth));
    EXPECT_TRUE(p.isDict());
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(log.has(LogLevel::Warning, "nested too deeply"));
  }
}

TEST(Plist, CopiesShareTheirContentsSafely) {
  Plist copy;
  {
    Plist original = Plist::fromString(plist("<dict><key>k</key><array><string>v</string></array></dict>"));
    // The original is destroyed at the end of this block, so the copy has to keep the nested
    // contents alive by itself.
    copy = original;
  }
  EXPECT_EQ(copy["k"][0].asString(), "v");
}

// Points the asset root at a temporary folder before each test, so that asset names resolve to
// files the test wrote there.
struct PlistFiles : ::testing::Test {
  HeadlessHost host;
  test::TempDir dir;
  void SetUp() override { director().assets().setRoot(dir.path()); }
};

TEST_F(PlistFiles, LoadsTheLanguageDictionaryByAssetName) {
  std::string texts;
  for (int i = 0; i < 11; ++i) texts += "<string>Play " + std::to_string(i) + "</string>";
  test::writeFile(dir.file("MultiLanguage.plist"),
                  plist("<dict><key>Play</key><array>" + texts + "</array><key>Short</key><array/></dict>"));
  Plist languages = Plist::fromAsset("MultiLanguage.plist");
  EXPECT_EQ(languages["Play"].size(), 11u);
  EXPECT_EQ(languages["Play"][0].asString(), "Play 0");
  EXPECT_EQ(languages["Play"][10].asString(), "Play 10");
  // Index 11 is one past the end. Passing the key as the fallback shows the untranslated word when
  // a language has no entry, and the same holds for an empty array or an absent key.
  EXPECT_EQ(languages["Play"][11].asString("Play"), "Play");
  EXPECT_EQ(languages["Short"][3].asString("Short"), "Short");
  EXPECT_EQ(languages["Absent"][3].asString("Absent"), "Absent");
}

TEST_F(PlistFiles, MissingOrUnsafeOrBrokenFilesGiveAnEmptyDictionaryAndOneLogLine) {
  test::writeFile(dir.file("broken.plist"), "<plist><dict><key>a</key>");
  // The asset name to load, and text that the warning must contain.
  struct Case {
    std::string name;
    std::string logged;
  };
  // Names that lead out of the folder are reported as such, and the others by their own name. The
  // last one, ".", is the asset folder itself, a directory and not a readable file.
  const std::vector<Case> cases = {
      {"absent.plist", "absent.plist"},
      {"../outside.plist", "not a safe asset name"},
      {"/etc/passwd", "not a safe asset name"},
      {"broken.plist", "broken.plist"},
      {".", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::CapturedLog log;
    Plist p = Plist::fromAsset(c.name);
    EXPECT_TRUE(p.isDict());
    EXPECT_EQ(p.size(), 0u);
    // Exactly one warning, so a failed load is not reported a second time by the parser.
    EXPECT_EQ(warnings(log), 1);
    EXPECT_TRUE(log.has(LogLevel::Warning, c.logged));
  }
}
