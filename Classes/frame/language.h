#pragma once

#include <optional>

namespace eng {
class Settings;
}

// The language index picks a column of the localisation dictionary and the fonts of a few popups.
namespace language {

inline constexpr int kCount = 11;
// The index used when none was picked, and in place of any stored value outside 0..10.
inline constexpr int kDefault = 10;

// A stored or picked index made safe to use: 0..10 as it is, anything else kDefault.
int fromStored(int stored);

// The index the player picked, read from the store ("IsLocalAppLanguage", "MyLanguageCode"), or nothing
// when no pick was saved.
std::optional<int> saved(const eng::Settings& store);

}  // namespace language
