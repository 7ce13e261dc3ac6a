#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "eng/geometry.h"

namespace eng {

// What the game knows about its asset files: the folder they live in and the table of every asset name
// with its design size (assets/manifest), which stands in for an image that is not on disk.
class Assets {
 public:
  struct Entry {
    Size size;
    std::string kind;
    std::string label;
  };

  void setRoot(const std::string& root) { root_ = root; }
  const std::string& root() const { return root_; }

  // Reads a manifest: '#' comments, then name<TAB>width<TAB>height<TAB>kind<TAB>label lines. A size is a
  // finite number from 0 (or '-' for both); a line with any other is skipped with a warning.
  bool loadManifest(const std::string& path);
  const Entry* manifestEntry(const std::string& name) const;
  const std::unordered_map<std::string, Entry>& manifest() const { return manifest_; }

  // Full path of an asset name, or nothing for a name that would leave the asset folder.
  std::optional<std::string> fullPath(const std::string& name) const;
  bool exists(const std::string& name) const;

  // The image's size: the file's own when it exists, else the manifest's, else a fallback (logged once).
  Size imageSize(const std::string& name);

  static constexpr Size kFallbackSize{64, 64};

 private:
  std::string root_;
  std::unordered_map<std::string, Entry> manifest_;
  std::unordered_map<std::string, Size> sizeCache_;
};

// The longest side of an image file that is decoded; a header that claims more is taken as broken.
constexpr int kMaxImageSide = 8192;

// Width and height from a PNG file's header, read before anything is decoded: nothing when the file is no
// PNG, or when a side is 0 or longer than kMaxImageSide.
std::optional<Size> pngSize(const std::string& path);
// The same from the file's first `size` bytes.
std::optional<Size> pngSizeOf(const unsigned char* bytes, size_t size);

// An asset name is safe when it is relative and never climbs out of its folder.
bool isSafeAssetName(const std::string& name);

}  // namespace eng
