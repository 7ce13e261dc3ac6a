#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The colour of the texts the game writes on a picture, where the picture's kind alone does not tell it: Either
// leaves it to the kind (white on tiles, boards and buttons, either on badges and panels), Both names a picture
// the game writes on in black and in white.
enum class Ink { Either, White, Black, Both };
Ink inkWrittenOn(const std::string& name);

// A spot of a picture where the game writes in the other ink than on the rest of it: a rounded plate, its
// centre and half extents as fractions of the picture's size from the top-left corner.
struct Plate {
  float x, y, halfWidth, halfHeight;
  Ink ink;
};
std::vector<Plate> platesOn(const std::string& name);

// How much of its box a pictogram fills: less than all of it where the game writes a count or a caption right
// beside the box, so the text keeps clear of the picture.
float pictogramFill(const std::string& name);

}  // namespace assetgen
