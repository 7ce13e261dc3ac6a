#pragma once

#include <array>
#include <vector>

// The worked examples of the instruction popup, as plain data: which nodes of the popup's pools each game
// (and, for Shape Sums, each learning stage) shows, where, with which texts, and the four number sets the
// cycling examples show in turn, one a second.
namespace instruction {

constexpr int kPoolSize = 20;  // nodes per pool
constexpr int kExampleSets = 4;

struct Point {
  float x, y;
};

// The popup's single shapes, by role.
enum class Shape {
  Ring0,
  Ring1,
  Ring2,
  RoundRing,
  Rectangle0,
  Rectangle1,
  Rectangle2,
  Rectangle3,
  Square,
  Leaf,
  HorizontalLine,
  VerticalLine
};

struct ShapePlace {
  Shape shape;
  bool moves;  // false: shown where the build put it
  Point at;
};

// Example number `index` of the pool, at a point, with a text.
struct Number {
  int index;
  Point at;
  const char* text;
};

struct Example {
  const char* title;  // the title number's text, or null to keep it
  std::vector<ShapePlace> shapes;
  // Target badge i at badges[i], with example number i on it showing `target`.
  std::vector<Point> badges;
  const char* target;
  std::vector<Point> boxes;  // example box i
  std::vector<Point> pluses, minuses, equals;
  // Example numbers from `sizedFrom` to the end of the pool take this font size (0: none do).
  int sizedFrom;
  float fontSize;
  std::vector<Number> numbers;
  // Cycling examples: the pool indices the sets write, and the sets (set n at tick n).
  std::vector<int> cycling;
  std::array<std::vector<const char*>, kExampleSets> sets;
};

// The example of a game (1 Shape Sums, 2 Zuza Viva, 3 Dorudu Redi) at a Shape Sums stage (1..6); null when
// there is none (any other game or stage).
const Example* exampleFor(int game, int stage);

// The words of the popup for a game; a game outside 1..3 keeps the texts the popup is built with.
struct Texts {
  const char* title;     // the title number, or null to keep it
  bool showsMake;        // the " Make  " label before it
  float titleScale;      // uniform
  float titleRise;       // up from the title row
  bool keepsLines;       // the two lines of text under the title
  const char* reminder;  // the reminder line's text, or null to keep it
  bool remindsTarget;    // the reminder number repeats the title number, placed by language
};
Texts textsFor(int game);

// Where the Shape Sums title row and the reminder number stand in a language.
struct TitlePlaces {
  float reminderX, makeX, titleX;
};
TitlePlaces titlePlacesFor(int language);

}  // namespace instruction
