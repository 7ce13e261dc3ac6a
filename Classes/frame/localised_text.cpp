#include "frame/localised_text.h"

#include "eng/director.h"
#include "eng/plist.h"
#include "frame/game_state.h"
#include "frame/language.h"

std::string VyxMultiLanguageString(const std::string& key) {
  if (auto picked = language::saved(eng::director().settings())) LanguageID = *picked;
  const eng::Plist dictionary = eng::Plist::fromAsset("MultiLanguage.plist");
  const eng::Plist& texts = dictionary[key];
  const int index = language::fromStored(LanguageID);
  if (index >= static_cast<int>(texts.size())) return key;
  return texts[static_cast<size_t>(index)].asString(key);
}
