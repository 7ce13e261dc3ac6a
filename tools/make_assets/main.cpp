#include <cstdio>

#include "make_assets/asset_generator.h"

// make_assets <manifest> <output dir>: writes the placeholder asset folder the build ships.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <manifest> <output dir>\n", argc > 0 ? argv[0] : "make_assets");
    return 2;
  }
  return assetgen::generateAssets(argv[1], argv[2]) ? 0 : 1;
}
