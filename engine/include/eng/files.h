#pragma once

#include <optional>
#include <string>

#include "eng/assets.h"

namespace eng {

// Where the game reads its assets and writes its files.
//
// The asset root, first match wins: the explicit root (the runner's --assets option), the GLIMBERY_ASSETS
// environment variable, the folder "assets" beside the executable. The choice is applied to the Assets it
// serves, which keeps the one copy of the root.
//
// The writable directory, first match wins: the explicit directory (the runner's --data option; tests pass a
// fresh temporary directory), $XDG_DATA_HOME/glimbery-sums, ~/.local/share/glimbery-sums. Set it before the
// settings store is first used: the store opens its file there once.
class Files {
 public:
  static constexpr const char* kAssetRootVariable = "GLIMBERY_ASSETS";
  static constexpr const char* kDataFolderName = "glimbery-sums";

  explicit Files(Assets& assets);

  // An empty root goes back to the environment variable, then the executable's folder.
  void setAssetRoot(const std::string& root);
  const std::string& assetRoot() const { return assets_.root(); }

  // An empty directory goes back to the per-user folder.
  void setWritableDirectory(const std::string& directory);
  // Created when missing; a failure is logged and the writes into it then fail with their own errors.
  const std::string& writableDirectory();
  // The full path of a file in the writable directory, or nothing for a name that would leave it (the rule
  // of isSafeAssetName).
  std::optional<std::string> writablePath(const std::string& name);

 private:
  Assets& assets_;
  std::string writable_;
  bool writableReady_ = false;
};

}  // namespace eng
