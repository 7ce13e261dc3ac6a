#include "make_assets/language_dictionary.h"

#include <vector>

#include "make_assets/plist_dictionary.h"

namespace assetgen {

namespace {

struct LocalisedText {
  const char* key;
  const char* english;
};

// The mode menu's captions are the only texts the game looks up by key.
constexpr LocalisedText kTexts[] = {
    {"Challenge", "Challenge"}, {"Learn", "Learn"}, {"Time", "Time"}, {"countdown", "countdown"}, {"lives", "lives"},
};

}  // namespace

std::string languageDictionary() {
  PlistDictionary plist;
  for (const LocalisedText& text : kTexts)
    plist.addStringArray(text.key, std::vector<std::string>(kLanguageCount, text.english));
  return plist.toXml();
}

}  // namespace assetgen
