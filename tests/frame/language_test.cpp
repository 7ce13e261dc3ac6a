/*
 * Covers how a stored language index becomes a usable one: the tested values from 0 to 10 pass
 * unchanged and those outside fall back to 10. A saved index counts only once the flag for a
 * player's pick is set.
 */
#include "frame/language.h"

#include <gtest/gtest.h>

#include <climits>

#include "eng/settings.h"
#include "frame/settings_keys.h"

TEST(Language, StoredIndexOutsideTheLanguagesReadsTheDefault) {
  const std::pair<int, int> cases[] = {{0, 0},   {5, 5},   {10, 10},      {11, 10},
                                       {12, 10}, {-1, 10}, {INT_MIN, 10}, {INT_MAX, 10}};
  for (const auto& [stored, index] : cases) EXPECT_EQ(language::fromStored(stored), index) << stored;
}

struct SavedLanguage : ::testing::Test {
  eng::Settings store{::testing::TempDir() + "language_test_never_written.xml"};
};

TEST_F(SavedLanguage, NothingWhenThePlayerNeverPicked) {
  // A code without the pick flag must be ignored, giving no value instead of 3.
  store.setInt(keys::kMyLanguageCode, 3);
  EXPECT_EQ(language::saved(store), std::nullopt);
}

TEST_F(SavedLanguage, ThePickedIndexMadeSafe) {
  store.setBool(keys::kIsLocalAppLanguage, true);
  EXPECT_EQ(language::saved(store), 0) << "a pick without a stored code reads 0";
  store.setInt(keys::kMyLanguageCode, 3);
  EXPECT_EQ(language::saved(store), 3);
  // 11 is the first index past the end, and -2 below covers the negative side.
  store.setInt(keys::kMyLanguageCode, 11);
  EXPECT_EQ(language::saved(store), language::kDefault);
  store.setInt(keys::kMyLanguageCode, -2);
  EXPECT_EQ(language::saved(store), language::kDefault);
}
