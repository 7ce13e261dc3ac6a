#pragma once

#include <gtest/gtest.h>

#include "eng/bitmap_label.h"

namespace text_rows {

// The game's bitmap font.
inline constexpr char kFont[] = "font.fnt";

// The label shows its text on one line: one line of the font high.
inline ::testing::AssertionResult showsOneLine(const eng::BitmapLabel* label) {
  if (!label) return ::testing::AssertionFailure() << "no label";
  const float line = eng::BitmapLabel::create("0", kFont)->contentSize().height;
  const float height = label->contentSize().height;
  if (height == line) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << label->string() << "\" is " << height / line << " lines high";
}

// Two labels read as one row, left then right: each on one line, side by side, level with each other.
inline ::testing::AssertionResult readAsOneRow(const eng::BitmapLabel* left, const eng::BitmapLabel* right) {
  for (const eng::BitmapLabel* label : {left, right})
    if (::testing::AssertionResult one = showsOneLine(label); !one) return one;
  const eng::Rect a = left->boundingBox(), b = right->boundingBox();
  if (a.maxX() > b.minX())
    return ::testing::AssertionFailure() << "\"" << left->string() << "\" ends at " << a.maxX()
                                         << ", past the start of \"" << right->string() << "\" at " << b.minX();
  if (a.maxY() < b.minY() || b.maxY() < a.minY())
    return ::testing::AssertionFailure() << "\"" << left->string() << "\" and \"" << right->string()
                                         << "\" stand on different rows";
  return ::testing::AssertionSuccess();
}

}  // namespace text_rows
