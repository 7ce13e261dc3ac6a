#pragma once

#include <optional>
#include <string>

#include "path_sums/path_check.h"
#include "path_sums/path_puzzle.h"

namespace path_rules {

// Which table fills a grid's hint: the learning screen's own rules, or the given-box tables of the play,
// time and lightning screens. The two-row board has one rule for all.
enum class HintRules { Learning, Bank };

// The hint panel's equation "first + second = result", one operand a "?". An operand left empty keeps the
// text the panel's label already shows (the label starts as "?" and "7").
struct HintEquation {
  std::optional<std::string> first;
  std::optional<std::string> second;
  std::string result;
};

// The equation of a wrong check's hint about `line` (row 1 on the two-row board).
HintEquation hintEquation(const PathPuzzle& puzzle, const BoxNumbers& numbers, HintLine line, HintRules rules);

}  // namespace path_rules
