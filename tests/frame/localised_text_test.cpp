/*
 * Exercises VyxMultiLanguageString, which looks up a key's array in MultiLanguage.plist and
 * returns the entry at the current language's index. Where there is no such entry, the key itself
 * comes back. Every test starts from reset globals and a small plist in its own directory.
 */
#include "frame/localised_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "harness.h"

namespace {

struct LocalisedTextTest : ::testing::Test {
  test::Harness h;
  test::TempDir assets;
  void SetUp() override {
    game_state::reset();
    // Each text names its own index, so a result shows which entry was read. Short has a single
    // entry, to provoke an index past the end.
    std::ofstream(assets.file("MultiLanguage.plist")) << R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>Learn</key><array><string>L0</string><string>L1</string><string>L2</string><string>L3</string>
    <string>L4</string><string>L5</string><string>L6</string><string>L7</string><string>L8</string>
    <string>L9</string><string>L10</string></array>
  <key>Short</key><array><string>S0</string></array>
</dict></plist>)";
    eng::director().assets().setRoot(assets.path());
  }
  void TearDown() override { game_state::reset(); }
};

}  // namespace

TEST_F(LocalisedTextTest, TextOfTheCurrentLanguage) {
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L10");
  LanguageID = 4;
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L4");
  // Language 11 is treated as 10. This is no clamping to the array's end, since Short gives its
  // key at index 10.
  LanguageID = 11;
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L10");
}

TEST_F(LocalisedTextTest, ASavedPickWins) {
  LanguageID = 4;
  h.settings().setBool(keys::kIsLocalAppLanguage, true);
  h.settings().setInt(keys::kMyLanguageCode, 2);
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L2");
  // The lookup also copies the saved code into LanguageID, replacing the 4 set above.
  EXPECT_EQ(LanguageID, 2);
  h.settings().setInt(keys::kMyLanguageCode, 11);
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L10");
}

TEST_F(LocalisedTextTest, MissingKeysAndShortArraysGiveTheKey) {
  EXPECT_EQ(VyxMultiLanguageString("Nope"), "Nope");
  EXPECT_EQ(VyxMultiLanguageString("Short"), "Short");
  LanguageID = 0;
  EXPECT_EQ(VyxMultiLanguageString("Short"), "S0");
  // Changing the asset root drops the dictionary already read, so the missing file takes effect at
  // once.
  eng::director().assets().setRoot(assets.file("missing"));
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "Learn");
}

TEST_F(LocalisedTextTest, TheDictionaryIsReadOnceAndKept) {
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L10");
  // With the root unchanged, later lookups must be answered from memory, even for a key not asked
  // for before.
  std::filesystem::remove(assets.file("MultiLanguage.plist"));
  LanguageID = 4;
  EXPECT_EQ(VyxMultiLanguageString("Learn"), "L4");
  EXPECT_EQ(VyxMultiLanguageString("Short"), "Short");
}
