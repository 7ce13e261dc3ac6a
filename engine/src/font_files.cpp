/*
 * Turns font names into files and files into open fonts, keeping the results for the life of the
 * process. A caller passes a name to fontFileFor and the path it returns to openFont with a pixel
 * size; an empty path gives a null font there. Both share one FontLibrary, built on first use,
 * which also starts SDL_ttf. Neither function takes a lock around these maps.
 */
#include "font_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "eng/director.h"
#include "eng/log.h"

namespace eng {

namespace {

constexpr const char* kBundledFont = "DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string lowerCase(std::string s) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char holds for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The first matching file in name order, so the choice never depends on the directory's order.
std::string matchInAssetFolder(const std::string& fontName) {
  const std::string wanted = lowerCase(fontName);
  const std::string& root = director().assets().root();
  std::error_code ec;
  std::string best;
  // A folder that cannot be opened yields an empty walk, which ends in the fallback font.
  for (const auto& entry : std::filesystem::directory_iterator(root.empty() ? "." : root, ec)) {
    const std::filesystem::path& path = entry.path();
    const std::string extension = lowerCase(path.extension().string());
    if (extension != ".ttf" && extension != ".otf") continue;
    const std::string name = path.filename().string();
    // "Title" matches Title.ttf by its stem, and "title.TTF" matches it by its whole name.
    if (lowerCase(path.stem().string()) != wanted && lowerCase(name) != wanted) continue;
    if (!entry.is_regular_file(ec)) continue;
    // With Title.otf and Title.ttf both present, Title.otf is chosen.
    if (best.empty() || name < best) best = name;
  }
  return best.empty() ? std::string() : director().assets().fullPath(best).value_or(std::string());
}

std::string fallbackFont() {
  const auto bundled = director().assets().fullPath(kBundledFont);
  if (bundled && isFile(*bundled)) return *bundled;
  return isFile(kSystemFont) ? kSystemFont : std::string();
}

// Caches for three steps: name to file, file to bytes, and bytes plus pixel size to font.
struct FontLibrary {
  using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
  using Bytes = std::unique_ptr<void, decltype(&SDL_free)>;
  std::map<std::pair<std::string, std::string>, std::string> files;  // (asset folder, name) -> file
  // Each file read once and opened from memory at every size: FreeType reads glyphs with a seek and a read
  // each, which from a file are system calls. Declared before the fonts, which read them until they close.
  std::map<std::string, std::pair<Bytes, size_t>> contents;
  std::map<std::pair<std::string, int>, FontPtr> fonts;
  bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;

  ~FontLibrary() {
    // Fonts must close before TTF_Quit, and while contents still holds the bytes they read.
    fonts.clear();
    if (ready) TTF_Quit();
  }
};

FontLibrary& library() {
  static FontLibrary instance;
  return instance;
}

}  // namespace

std::string fontFileFor(const std::string& fontName) {
  auto& files = library().files;
  // The asset root is part of the key, so after a change of root the same name is looked up
  // afresh.
  const auto key = std::make_pair(director().assets().root(), lowerCase(fontName));
  const auto known = files.find(key);
  if (known != files.end()) return known->second;
  std::string file = fontName.empty() ? std::string() : matchInAssetFolder(fontName);
  if (file.empty()) {
    file = fallbackFont();
    if (file.empty())
      log(LogLevel::Error, "font \"%s\": no font file, not even the fallback %s", fontName.c_str(), kBundledFont);
    else if (!fontName.empty())
      log(LogLevel::Info, "font \"%s\" is not in the asset folder; using %s", fontName.c_str(), file.c_str());
  }
  // An empty result is stored too, so a missing font is searched for and logged once per root and
  // name.
  files.emplace(key, file);
  return file;
}

TTF_Font* openFont(const std::string& path, int pixelSize) {
  FontLibrary& lib = library();
  if (path.empty()) return nullptr;
  if (!lib.ready) {
    log(LogLevel::Error, "fonts are unavailable: %s", TTF_GetError());
    return nullptr;
  }
  // A file that fails stays null, so it is tried and logged once.
  auto [it, added] = lib.fonts.try_emplace({path, pixelSize}, nullptr, &TTF_CloseFont);
  if (added) {
    // One file at 20 and 40 pixels makes two entries in fonts but shares a single one in contents.
    auto [file, fresh] = lib.contents.try_emplace(path, FontLibrary::Bytes(nullptr, &SDL_free), 0);
    if (fresh) file->second.first.reset(SDL_LoadFile(path.c_str(), &file->second.second));
    const auto& [bytes, size] = file->second;
    SDL_RWops* memory = bytes ? SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)) : nullptr;
    // The 1 lets SDL_ttf close the memory stream, also when opening fails; the bytes stay in
    // contents.
    if (memory) it->second.reset(TTF_OpenFontRW(memory, 1, pixelSize));
    if (!it->second) log(LogLevel::Error, "font \"%s\" cannot be opened: %s", path.c_str(), TTF_GetError());
  }
  return it->second.get();
}

}  // namespace eng
