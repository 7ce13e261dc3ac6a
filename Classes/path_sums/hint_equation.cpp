/*
 * Turns a wrong check into the text of the hint equation by choosing one tile number to show and
 * leaving the other operand a question mark. A two-row board has a single rule; a grid goes to a
 * row or a column table, where rows aim at sum 1 and columns at sum 3. The functions only read
 * their arguments and keep nothing between calls.
 */
#include "path_sums/hint_equation.h"

namespace path_rules {

namespace {

constexpr char kBlank[] = "?";

std::string text(int number) { return std::to_string(number); }

// "n + ?" and "? + n".
HintEquation shownFirst(int n, int result) { return {text(n), kBlank, text(result)}; }
HintEquation shownSecond(int n, int result) { return {kBlank, text(n), text(result)}; }
HintEquation unchanged(int result) { return {std::nullopt, std::nullopt, text(result)}; }

HintEquation twoRowHint(const PathPuzzle& p, const BoxNumbers& n) {
  // With tiles 20 and 30, a 20 in box 1 shows 20; anything else there shows 30.
  const int shown = n[0] == p.tileNumber(1) ? p.tileNumber(1) : p.tileNumber(2);
  return {std::nullopt, text(shown), text(p.sum(1))};
}

HintEquation learningRowHint(const PathPuzzle& p, const BoxNumbers& n) {
  const int t1 = p.tileNumber(1), t2 = p.tileNumber(2), s1 = p.sum(1);
  if (p.givenBox == 1) return shownFirst(p.tileNumber(4), s1);
  // Box 2 is tested before box 1, so it decides when both hold one of the two tiles: 20 and 35
  // against a sum of 55 gives "? + 35 = 55".
  if (n[1] == t1) return shownSecond(t1, s1);
  if (n[1] == t2) return shownSecond(t2, s1);
  if (n[0] == t1) return shownFirst(t1, s1);
  if (n[0] == t2) return shownFirst(t2, s1);
  return unchanged(s1);
}

HintEquation learningColumnHint(const PathPuzzle& p) {
  if (p.givenBox == 1) return shownFirst(p.tileNumber(4), p.sum(3));
  return shownSecond(p.tileNumber(3), p.sum(3));
}

HintEquation bankRowHint(const PathPuzzle& p, const BoxNumbers& n) {
  const int t1 = p.tileNumber(1), t2 = p.tileNumber(2), s1 = p.sum(1);
  switch (p.givenBox) {
    case 1: return shownFirst(p.tileNumber(4), s1);
    case 2: return shownSecond(p.tileNumber(4), s1);
    case 3: return unchanged(s1);
    default: break;
  }
  // Tile 2 in box 2 is not tested here, so it ends at tile 1 shown first unless box 1 matches.
  if (n[1] == t1) return shownSecond(t1, s1);
  if (n[0] == t2) return shownFirst(t2, s1);
  return shownFirst(t1, s1);
}

HintEquation bankColumnHint(const PathPuzzle& p) {
  const int s3 = p.sum(3);
  switch (p.givenBox) {
    case 1: return shownFirst(p.tileNumber(4), s3);
    case 2: return shownFirst(p.tileNumber(1), s3);
    case 3: return unchanged(s3);
    default: return shownSecond(p.tileNumber(3), s3);
  }
}

}  // namespace

HintEquation hintEquation(const PathPuzzle& puzzle, const BoxNumbers& numbers, HintLine line, HintRules rules) {
  if (!puzzle.isGrid()) return twoRowHint(puzzle, numbers);
  const bool learning = rules == HintRules::Learning;
  if (line == HintLine::Column1) return learning ? learningColumnHint(puzzle) : bankColumnHint(puzzle);
  return learning ? learningRowHint(puzzle, numbers) : bankRowHint(puzzle, numbers);
}

}  // namespace path_rules
