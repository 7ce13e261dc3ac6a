#pragma once

#include <string>
#include <vector>

// Whether a child can read every text of the frame the director draws now, judged from the scene (each
// visible label's node, text and size) and from drawn pixels: the frame, the frame drawn without its labels
// (what each label covers) and each label drawn alone (its ink).
namespace readability {

// Contrast between a text's ink and what it covers, as WCAG 2 measures it: 4.5:1, or 3:1 for large text
// (24 px and up).
constexpr float kNormalContrast = 4.5f;
constexpr float kLargeContrast = 3.0f;
constexpr float kLargeTextPixels = 24;

// One line per fault, naming the label by its text:
// - its ink contrasts too little with the pixels under it (judged at the 10th percentile of its fully
//   inked pixels, so a stray sparkle does not decide), or something drawn over it hides part of it;
// - it comes closer to another label than a fifth of the smaller text's size (a child reads "Make" and
//   "10!" run together as one word), unless one is meant to lie on the other: one is a descendant of the
//   other, which the game builds on purpose;
// - its ink crosses the screen's edge, or the edge of a popup it belongs to (an ancestor sprite whose image
//   the manifest calls a popup).
// Not shown and not judged: a label hidden, at opacity 0 or blank; one whose ink does not reach the screen
// (parked off it) or lies whole under something opaque drawn later; and, while a popup shows, every label
// drawn before it that is not on it (the popup has the child's attention; what it dims is not to be read).
std::vector<std::string> faultsOnScreen();

}  // namespace readability
