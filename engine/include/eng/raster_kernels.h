#pragma once

#include <cstdint>

namespace eng {

// How the software renderer's inner loops run. Plain fetches, tints and blends one pixel at a time and
// clamps every texel: the reference. The others step through each span's texels at once and blend several
// pixels at a time with wider instructions; every choice draws the same pixels. Process-wide: change it
// only while nothing draws.
enum class RasterKernels : uint8_t { Plain, Sse2, Avx2 };

// The widest this processor runs; in use unless useRasterKernels chose another.
RasterKernels widestRasterKernels();
RasterKernels rasterKernels();
// False (nothing changed) when the processor cannot run them.
bool useRasterKernels(RasterKernels kernels);

}  // namespace eng
