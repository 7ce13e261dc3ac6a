#pragma once

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// Small pictures that say what they stand for, drawn in a square of the given side around `centre`: the
// game's icons and the marks on its result panels, in place of words over its numbers.
enum class Pictogram { None, Tick, Clock, Hourglass, Star, Heart, Cross, Arrow };

// The pictogram a picture's name asks for ("TickMark", "clock", "time", "wrong", ...), or None.
Pictogram pictogramNamedIn(const std::string& name);
void drawPictogram(Canvas& canvas, Pictogram pictogram, Vec2 centre, float side);
// What a challenge result page's panel counts (stars, levels, time, hearts), or None for other pictures.
Pictogram resultPanelMark(const std::string& name);

// A character's part, named as the game's files are: the body (head and shoulders, no face), the eyes
// (open, or shut for a blink) and the mouth (happy or sad).
void drawCharacterPart(Canvas& canvas, const std::string& name);

}  // namespace assetgen
