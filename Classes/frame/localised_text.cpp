#include "frame/localised_text.h"

#include <optional>

#include "eng/director.h"
#include "eng/plist.h"
#include "frame/game_state.h"
#include "frame/language.h"

namespace {

constexpr char kDictionary[] = "MultiLanguage.plist";

// Every caption asks for the dictionary, so it is read once and kept; a new asset folder is read anew.
const eng::Plist& dictionary() {
  static std::optional<std::string> readFrom;
  static eng::Plist kept;
  std::optional<std::string> path = eng::director().assets().fullPath(kDictionary);
  if (path != readFrom) {
    kept = eng::Plist::fromAsset(kDictionary);
    readFrom = std::move(path);
  }
  return kept;
}

}  // namespace

std::string VyxMultiLanguageString(const std::string& key) {
  if (auto picked = language::saved(eng::director().settings())) LanguageID = *picked;
  const eng::Plist& texts = dictionary()[key];
  const int index = language::fromStored(LanguageID);
  if (index >= static_cast<int>(texts.size())) return key;
  return texts[static_cast<size_t>(index)].asString(key);
}
