/*
 * Reads the player's language back from the settings: the index counts only when its flag is set,
 * and passes the range check before use.
 */
#include "frame/language.h"

#include "eng/settings.h"
#include "frame/settings_keys.h"

namespace language {

int fromStored(int stored) { return stored >= 0 && stored < kCount ? stored : kDefault; }

std::optional<int> saved(const eng::Settings& store) {
  if (!store.getBool(keys::kIsLocalAppLanguage)) return std::nullopt;
  return fromStored(store.getInt(keys::kMyLanguageCode));
}

}  // namespace language
