/*
 * Fills a folder with placeholder files for a manifest: the names are sorted, each entry is sent
 * by its kind to a drawing, text or copying routine, and a last step adds the files shared by all.
 * That step must come after the entries, since they decide whether the particle texture is needed.
 * A failed write or an exception in one entry makes the result false, yet the remaining entries
 * are still tried.
 */
#include "make_assets/asset_generator.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "eng/assets.h"
#include "eng/log.h"
#include "make_assets/bitmap_font.h"
#include "make_assets/language_dictionary.h"
#include "make_assets/output_files.h"
#include "make_assets/particle_effects.h"
#include "make_assets/placeholder_image.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;
using Entry = eng::Assets::Entry;

// Text rendering and PNG saving, without a display.
class RenderingLibraries {
 public:
  RenderingLibraries() {
    // A throw here skips the destructor, so nothing is shut down that never started;
    // generateAssets logs it and returns false.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  ~RenderingLibraries() {
    IMG_Quit();
    TTF_Quit();
  }
  // A copy would shut the libraries down a second time.
  RenderingLibraries(const RenderingLibraries&) = delete;
  RenderingLibraries& operator=(const RenderingLibraries&) = delete;
};

bool isAudioKind(const std::string& kind) { return kind == "music" || kind == "sound" || kind == "voice"; }

bool writeImage(const std::string& name, const Entry& entry, KindPainter painter, LabelPen& pen,
                const std::string& path) {
  // Sizes are rounded before the check: a width of 0.4 becomes 0 and the image is skipped, while
  // 0.5 becomes 1 and is drawn.
  const int width = static_cast<int>(std::lround(entry.size.width));
  const int height = static_cast<int>(std::lround(entry.size.height));
  if (width < 1 || height < 1) {
    eng::log(eng::LogLevel::Warning, "image \"%s\" has no size in the manifest; skipped", name.c_str());
    return true;
  }
  const CaptionPlace place = entry.kind == "background" ? CaptionPlace::Corner : CaptionPlace::Centre;
  return writePng(placeholderImage(name, painter, width, height, entry.label, place, pen).surface(), path);
}

bool writeBitmapFont(const std::string& name, const fs::path& outputDir) {
  // The page sits beside the description, named after it: "font.fnt" pages as "font_0.png".
  const fs::path fnt = outputDir / name;
  // stem() drops the folder too: "fonts/a.fnt" gives the bare "a_0.png" to the description, and
  // parent_path() puts "fonts" back for the write.
  const std::string pageFile = fnt.stem().string() + "_0.png";
  const BitmapFont font = renderBitmapFont(kBitmapFontSource, kBitmapFontSize, pageFile);
  // The page goes first, so a failed page leaves no new description naming it.
  return writePng(font.page.surface(), (fnt.parent_path() / pageFile).string()) &&
         writeFile(fnt.string(), font.description);
}

class Generator {
 public:
  explicit Generator(const fs::path& outputDir) : outputDir_(outputDir), pen_(kLabelFont) {}

  // Writes one manifest entry; false when a file could not be written.
  bool write(const std::string& name, const Entry& entry) {
    // Must precede the join, because joining an absolute path would discard outputDir_ altogether.
    if (!eng::isSafeAssetName(name)) {
      eng::log(eng::LogLevel::Warning, "asset name \"%s\" leaves the asset folder; skipped", name.c_str());
      return true;
    }
    const std::string path = (outputDir_ / name).string();
    if (entry.kind == "particle") {
      // Only noted here, so that finish() writes the shared texture once, however many particles
      // there are.
      wroteParticles_ = true;
      return writeFile(path, particleDescription(name));
    }
    if (entry.kind == "font") return writeBitmapFont(name, outputDir_);
    if (entry.kind == "dict") return writeFile(path, languageDictionary());
    if (entry.kind == "typeface") return copyFile(standInFace(name), path);
    // Missing sounds are skipped by the audio backend, so none are made.
    if (isAudioKind(entry.kind)) return true;
    // Kinds that are not pictures must have returned by now, or they would be looked up as images.
    KindPainter painter = painterForKind(entry.kind);
    if (!painter) {
      // Still a picture, so the game has something of the right size to show.
      eng::log(eng::LogLevel::Warning, "image \"%s\" has unknown kind \"%s\"; drawn as a panel", name.c_str(),
               entry.kind.c_str());
      painter = painterForKind("panel");
    }
    return writeImage(name, entry, painter, pen_, path);
  }

  bool finish(const std::string& manifestPath) {
    // Each call below stands left of its &&, so it runs even after an earlier failure; the other
    // way round, one failed write would skip the rest.
    bool ok = true;
    if (wroteParticles_) ok = writePng(particleTexture().surface(), (outputDir_ / kParticleTexture).string()) && ok;
    ok = copyFile(kLabelFont, (outputDir_ / "DejaVuSans.ttf").string()) && ok;
    // The game reads the manifest from its asset folder.
    return copyFile(manifestPath, (outputDir_ / "manifest").string()) && ok;
  }

 private:
  fs::path outputDir_;
  LabelPen pen_;
  bool wroteParticles_ = false;
};

}  // namespace

bool generateAssets(const std::string& manifestPath, const std::string& outputDir) {
  eng::Assets assets;
  if (!assets.loadManifest(manifestPath)) return false;
  // Sorted, so the order of the work and of the log never depends on hashing.
  std::vector<std::string> names;
  for (const auto& item : assets.manifest()) names.push_back(item.first);
  std::sort(names.begin(), names.end());

  try {
    // Declared before the generator, so the libraries run before its pen is given a font and stop
    // only after the pen is gone.
    RenderingLibraries libraries;
    Generator generator(outputDir);
    bool ok = true;
    for (const std::string& name : names) {
      // The inner try confines a failure to its entry; the outer one takes what ends the whole
      // job, such as a library that won't start.
      try {
        ok = generator.write(name, *assets.manifestEntry(name)) && ok;
      } catch (const std::exception& e) {
        eng::log(eng::LogLevel::Error, "cannot make \"%s\": %s", name.c_str(), e.what());
        ok = false;
      }
    }
    return generator.finish(manifestPath) && ok;
  } catch (const std::exception& e) {
    eng::log(eng::LogLevel::Error, "cannot make assets: %s", e.what());
    return false;
  }
}

}  // namespace assetgen
