#pragma once

#include <string>

namespace assetgen {

inline constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Narrower than DejaVu Sans, as the game's own faces are: it stands in for the typefaces the manifest lists.
inline constexpr const char* kNarrowFont = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf";
// Arial's widths, letter for letter: texts placed for Arial fit as they were placed.
inline constexpr const char* kArialFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The face written under a typeface name of the manifest.
inline const char* standInFace(const std::string& typeface) {
  return typeface == "Arial.ttf" ? kArialFont : kNarrowFont;
}
inline constexpr const char* kBitmapFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr int kBitmapFontSize = 48;

// Writes the placeholder asset folder for a manifest into `outputDir` (created when missing): a PNG per
// image, the bitmap font and its page, a particle description per particle plus their texture, the
// localisation dictionary, a narrow face under each typeface name, the label font and a copy of the manifest. Sounds
// are left out; an image of an unknown kind is drawn as a panel. Malformed manifest lines and unsafe names are logged
// and skipped; returns false when the manifest cannot be read or a file cannot be written.
bool generateAssets(const std::string& manifestPath, const std::string& outputDir);

}  // namespace assetgen
