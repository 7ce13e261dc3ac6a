#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng/text_alignment.h"

namespace eng {

// The code points of UTF-8 text; a malformed byte counts as one U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

// Width of a piece of text in design units.
using MeasureText = std::function<float(const std::string&)>;

// What becomes of a word that alone is wider than a line.
enum class LongWords {
  Break,  // broken between its letters, so that none of it leaves a box that clips
  Keep,   // kept whole on a line of its own, wider than the others
};

// Breaks text into lines at "\n" and, when maxWidth > 0, wherever a line would grow wider than maxWidth:
// between words, and inside a word that alone is too wide only when such words break.
std::vector<std::string> wrapLines(const std::string& text, float maxWidth, const MeasureText& measure,
                                   LongWords longWords);

// The left edge of a line of `lineWidth` in a row of `rowWidth`.
float alignedX(TextAlignment alignment, float lineWidth, float rowWidth);

}  // namespace eng
