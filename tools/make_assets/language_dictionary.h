#pragma once

#include <string>

namespace assetgen {

// Language indices 0..10; every key holds one text per index.
inline constexpr int kLanguageCount = 11;

// The localisation dictionary as an XML plist: every key the game translates, with its English text at
// every language index until translations are supplied.
std::string languageDictionary();

}  // namespace assetgen
