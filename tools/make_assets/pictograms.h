#pragma once

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// Small pictures that say what they stand for, drawn in a square of the given side around `centre`: the
// game's icons, the marks on its panels and the title's signs and apples, in place of words. A minus is a flat
// bar across the square, so it also fits a picture as low as a third of the side.
enum class Pictogram { None, Tick, Clock, Hourglass, Star, Heart, Cross, Arrow, Plus, Minus, Apple };

// The pictogram a picture's name asks for ("TickMark", "clock", "time", "wrong", "Addition", ...), or None.
Pictogram pictogramNamedIn(const std::string& name);
void drawPictogram(Canvas& canvas, Pictogram pictogram, Vec2 centre, float side);
// What a panel's number counts (stars, levels, time, hearts on the result pages, stars on the level grid), or
// None for other pictures.
Pictogram panelMark(const std::string& name);

// A character's part, named as the game's files are: the body (head and shoulders, no face), the eyes
// (open, or shut for a blink) and the mouth (happy or sad).
void drawCharacterPart(Canvas& canvas, const std::string& name);

}  // namespace assetgen
