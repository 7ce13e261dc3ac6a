#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "eng/geometry.h"

// A recorded session: one command a line, coordinates in design units (origin lower left).
//   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | back | shot NAME | expect-scene NAME |
//   expect-setting KEY VALUE (an integer, or true or false) | # comment
namespace script {

struct Wait {
  double seconds;
};
struct Tap {
  eng::Vec2 at;
};
struct Drag {
  eng::Vec2 from, to;
  double seconds;
};
struct Back {};
struct Shot {
  std::string name;
};
struct ExpectScene {
  std::string name;
};
// The stored value of a settings key: a bool when flag is set, else the int number.
struct ExpectSetting {
  std::string key;
  std::optional<bool> flag;
  int number = 0;
};

using Command = std::variant<Wait, Tap, Drag, Back, Shot, ExpectScene, ExpectSetting>;

struct Step {
  int line;
  Command command;
};

struct ParseError {
  int line;
  std::string reason;
};

struct Parsed {
  std::vector<Step> steps;
  std::optional<ParseError> error;  // the first malformed line; steps stops before it
};

Parsed parse(const std::string& text);

}  // namespace script
