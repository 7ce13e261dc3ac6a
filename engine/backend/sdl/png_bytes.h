#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace eng {

class WorkerPool;

// The R, G, B, A bytes (width x 4) of image row `y` into `rgba`; called from any of the pool's threads.
using RgbaRow = std::function<void(int y, uint8_t* rgba)>;

// A whole PNG file in memory (8-bit RGBA, no row filters), so that it reaches the disk in one checked write;
// nothing when it cannot be made (`why` says why). The rows are made and compressed in strips of a fixed
// size on the pool's threads, each strip a run of the one deflate stream, so the file is the same for any
// number of threads.
std::optional<std::string> pngBytes(int width, int height, const RgbaRow& row, WorkerPool& pool, std::string& why);

}  // namespace eng
