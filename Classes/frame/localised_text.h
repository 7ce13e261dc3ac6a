#pragma once

#include <string>

// The text of a key in the current language, from "MultiLanguage.plist" (key -> one text per language
// index), read once from the asset folder and kept. A saved language pick replaces LanguageID first. A key the
// dictionary lacks, or a language its array does not reach, gives the key itself.
std::string VyxMultiLanguageString(const std::string& key);
