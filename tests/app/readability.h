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
// - on one line with another label, it comes closer to it than a fifth of the smaller text's size (a child
//   reads "Make" and "10!" run together as one word); above or below another, its ink touches the other's;
//   unless one is meant to lie on the other: one is a descendant of the other, which the game builds so;
// - its ink crosses the screen's edge, or the edge of a popup it belongs to (a sprite whose image the
//   manifest calls a popup, which the label is built on or which is drawn before it and holds its middle); a
//   text written on the popup itself (the popup is the last picture under its middle) keeps to the face inside
//   the popup's frame, the band along its edge up to the deepest edge in its outer tenth, as the screen shows it;
// - its ink touches a picture that stands for something (an icon, a heart or a star of the manifest), drawn
//   under or over it: such a picture is no surface to write on.
// Not shown and not judged: a label hidden, at opacity 0 or blank; one whose box, the box of a node it is
// built on or of the picture it lies on lies half or more off the screen (parked off it, or a glimpse of a
// pager's next page); one whose ink lies whole under something opaque drawn later; and, while a popup shows, every
// label drawn before it that is not on it (the popup has the child's attention; what it dims is not to be read).
// Sparkles (particle systems) pass in a moment: the pictures a text is judged on leave them out.
std::vector<std::string> faultsOnScreen();

}  // namespace readability
