/*
 * Picks small pictures by words in a file name and paints them from distance shapes. One lookup
 * searches the name for words and another compares whole panel names; drawPictogram passes the
 * value they return to a painter that places its parts by centre and side. Character parts bypass
 * the lookups and take their measures from the whole canvas. Later fills cover earlier ones, so
 * the order of the fills is part of each picture, and y grows downwards.
 */
#include "make_assets/pictograms.h"

#include <algorithm>
#include <cmath>

#include "make_assets/palette.h"
#include "make_assets/shapes.h"

namespace assetgen {

namespace {

constexpr Color4 kInk{40, 36, 48, 255};
constexpr Color4 kPaper{252, 250, 244, 255};

// Offsets are fractions of the side, so the mark scales as a whole. At side 100 the stroke runs
// from (-24, 2) down to (-6, 20) and up to (26, -20) around the centre; both strokes share the
// middle point, so they join without a gap.
void tick(Canvas& c, Vec2 o, float s) {
  c.fill(circle(o, s / 2 - 1), {40, 150, 70, 255});
  const float w = s * 0.07f;
  const Vec2 a{o.x - s * 0.24f, o.y + s * 0.02f}, b{o.x - s * 0.06f, o.y + s * 0.2f},
      d{o.x + s * 0.26f, o.y - s * 0.2f};
  c.fill(unite(segment(a, b, w), segment(b, d, w)), kPaper);
}

void clockFace(Canvas& c, Vec2 o, float s) {
  // The paper disc covers 84% of this radius, which leaves the outer 16% of the dark disc as the
  // clock's rim.
  const float r = s / 2 - 1;
  c.fill(circle(o, r), kInk);
  c.fill(circle(o, r * 0.84f), kPaper);
  for (int hour = 0; hour < 12; hour += 3) {
    // A twelfth of a turn per hour. Sine for x and minus cosine for y start at the top and run
    // clockwise: hour 3 gives (1, 0), to the right.
    const float angle = static_cast<float>(hour) * 3.14159265f / 6;
    const Vec2 dir{std::sin(angle), -std::cos(angle)};
    c.fill(segment(o + dir * (r * 0.62f), o + dir * (r * 0.74f), std::max(1.0f, s * 0.03f)), kInk);
  }
  // Ten past ten, the hands apart.
  c.fill(segment(o, {o.x - r * 0.38f, o.y - r * 0.22f}, std::max(1.0f, s * 0.045f)), kInk);
  c.fill(segment(o, {o.x + r * 0.42f, o.y - r * 0.42f}, std::max(0.8f, s * 0.03f)), kInk);
  // Painted last, to cover the place where the two hands meet.
  c.fill(circle(o, std::max(1.0f, s * 0.05f)), {210, 50, 50, 255});
}

void hourglass(Canvas& c, Vec2 o, float s) {
  // Half the glass's height and width: at side 100 the glass is 84 high and 60 wide, and the
  // wooden caps are 72 wide so that they stick out beyond it.
  const float h = s * 0.42f, w = s * 0.3f;
  c.fill(roundedRect({o.x, o.y - h}, w + s * 0.06f, s * 0.05f, s * 0.02f), {120, 70, 40, 255});
  c.fill(roundedRect({o.x, o.y + h}, w + s * 0.06f, s * 0.05f, s * 0.02f), {120, 70, 40, 255});
  // Two triangles that touch at the centre, which forms the neck.
  const Shape glass = unite(convexPolygon({{o.x - w, o.y - h}, {o.x + w, o.y - h}, {o.x, o.y}}),
                            convexPolygon({{o.x, o.y}, {o.x + w, o.y + h}, {o.x - w, o.y + h}}));
  c.fill(glass, {200, 230, 250, 255});
  // Sand: the upper glass half empty, a heap below.
  c.fill(intersect(glass, [o, h](Vec2 p) { return (o.y - h * 0.45f) - p.y; }), {240, 190, 70, 255});
  c.fill(convexPolygon({{o.x - w * 0.7f, o.y + h * 0.95f}, {o.x + w * 0.7f, o.y + h * 0.95f}, {o.x, o.y + h * 0.5f}}),
         {240, 190, 70, 255});
}

void cross(Canvas& c, Vec2 o, float s) {
  c.fill(circle(o, s / 2 - 0.5f), {200, 30, 40, 255});
  // Half the bar's thickness has a floor, so the cross stays visible at small sides. At side 100
  // the bars reach about 36 from the centre, well inside the disc's 49.5.
  const float d = s * 0.2f, w = std::max(1.2f, s * 0.08f);
  c.fill(unite(segment({o.x - d, o.y - d}, {o.x + d, o.y + d}, w), segment({o.x - d, o.y + d}, {o.x + d, o.y - d}, w)),
         kPaper);
}

void arrow(Canvas& c, Vec2 o, float s) {
  // Points left, from the legend's word to its picture; light with a dark edge, to show on any page.
  const float w = std::max(1.5f, s * 0.1f);
  const Shape shaft = segment({o.x - s * 0.4f, o.y}, {o.x + s * 0.45f, o.y}, w);
  const Shape head =
      convexPolygon({{o.x - s * 0.48f, o.y}, {o.x - s * 0.12f, o.y - s * 0.3f}, {o.x - s * 0.12f, o.y + s * 0.3f}});
  // Joined before the edge is made, so the dark line follows the common outline and does not cut
  // between shaft and head.
  const Shape whole = unite(shaft, head);
  c.fill(whole, kInk);
  // The smaller light copy leaves the dark one showing as an edge, 4 pixels wide at side 100 and
  // at least 1.
  c.fill(inset(whole, std::max(1.0f, s * 0.04f)), {255, 230, 120, 255});
}

// A plus or a minus: rounded bars with a dark edge.
void sign(Canvas& c, Vec2 o, float s, bool plus, Color4 colour) {
  const float half = s * 0.42f, width = s * 0.1f;
  Shape bars = segment({o.x - half, o.y}, {o.x + half, o.y}, width);
  // The second bar joins the shape before both fills, so no dark line crosses the middle of the
  // plus.
  if (plus) bars = unite(bars, segment({o.x, o.y - half}, {o.x, o.y + half}, width));
  c.fill(bars, kInk);
  c.fill(inset(bars, std::max(1.0f, s * 0.03f)), colour);
}

// The stalk goes first so that the body covers its lower end. The body is two overlapping circles,
// which leave a notch at the top where the stalk stands.
void apple(Canvas& c, Vec2 o, float s) {
  c.fill(segment({o.x, o.y - s * 0.2f}, {o.x + s * 0.06f, o.y - s * 0.42f}, std::max(1.0f, s * 0.04f)),
         {110, 70, 30, 255});
  c.fill(ellipse({o.x + s * 0.17f, o.y - s * 0.34f}, s * 0.12f, s * 0.06f), {70, 160, 60, 255});
  const Shape body = unite(circle({o.x - s * 0.13f, o.y + s * 0.07f}, s * 0.29f),
                           circle({o.x + s * 0.13f, o.y + s * 0.07f}, s * 0.29f));
  c.fill(body, {150, 25, 30, 255});
  c.fill(inset(body, std::max(1.0f, s * 0.04f)), {220, 40, 40, 255});
}

}  // namespace

// The first match wins, so the order matters: a name with both "clock" and "time" in it gives
// Clock, not Hourglass.
Pictogram pictogramNamedIn(const std::string& name) {
  if (nameMentions(name, {"tick", "right"})) return Pictogram::Tick;
  if (nameMentions(name, {"clock"})) return Pictogram::Clock;
  if (nameMentions(name, {"time"})) return Pictogram::Hourglass;
  if (nameMentions(name, {"star"})) return Pictogram::Star;
  if (nameMentions(name, {"heart"})) return Pictogram::Heart;
  if (nameMentions(name, {"wrong"})) return Pictogram::Cross;
  if (nameMentions(name, {"arrow"})) return Pictogram::Arrow;
  if (nameMentions(name, {"addition"})) return Pictogram::Plus;
  // Either spelling in a file name leads to the minus.
  if (nameMentions(name, {"substraction", "subtraction"})) return Pictogram::Minus;
  if (nameMentions(name, {"apple"})) return Pictogram::Apple;
  return Pictogram::None;
}

// Compares the whole name, extension and letter case included, so another picture that merely has
// "star" or "time" in its name gets no mark.
Pictogram panelMark(const std::string& name) {
  if (name == "starPannel.png" || name == "Pannel_TotalLevelStar.png") return Pictogram::Star;
  if (name == "rightPanel.png") return Pictogram::Tick;
  if (name == "timePanel.png") return Pictogram::Hourglass;
  if (name == "heartPanel.png") return Pictogram::Heart;
  return Pictogram::None;
}

void drawPictogram(Canvas& canvas, Pictogram pictogram, Vec2 centre, float side) {
  switch (pictogram) {
    case Pictogram::Tick: tick(canvas, centre, side); break;
    case Pictogram::Clock: clockFace(canvas, centre, side); break;
    case Pictogram::Hourglass: hourglass(canvas, centre, side); break;
    case Pictogram::Star:
      // A star reaches less far down than up: at side 100 the top point is 49 above its centre and
      // the lower points about 40 below. Moving it down by 5 balances the picture in its square.
      canvas.fill(star({centre.x, centre.y + side * 0.05f}, side / 2 - 1, 0.45f), {255, 206, 64, 255});
      break;
    case Pictogram::Heart: canvas.fill(heart(centre, side - 2), {226, 50, 60, 255}); break;
    case Pictogram::Cross: cross(canvas, centre, side); break;
    case Pictogram::Arrow: arrow(canvas, centre, side); break;
    case Pictogram::Plus: sign(canvas, centre, side, true, {80, 160, 235, 255}); break;
    case Pictogram::Minus: sign(canvas, centre, side, false, {245, 150, 60, 255}); break;
    case Pictogram::Apple: apple(canvas, centre, side); break;
    case Pictogram::None: break;
  }
}

// Tests for "body" first and then for an eye; a name with neither word is drawn as a mouth.
void drawCharacterPart(Canvas& canvas, const std::string& name) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  const Vec2 o{w / 2, h / 2};
  const Color4 skin{255, 214, 165, 255}, shirt{70, 120, 200, 255};
  if (nameMentions(name, {"body"})) {
    // The shoulders' centre lies almost on the bottom edge, so just their upper half shows. At
    // height 100 they start at 68 and the head ends at 74, so the head, painted later, overlaps
    // them and no gap opens at the neck.
    canvas.fill(ellipse({o.x, h * 0.98f}, w * 0.48f, h * 0.3f), darker(shirt, 0.3f));
    canvas.fill(ellipse({o.x, h * 0.98f}, w * 0.45f, h * 0.27f), shirt);
    const Shape head = ellipse({o.x, h * 0.38f}, w * 0.4f, h * 0.36f);
    canvas.fill(head, darker(skin, 0.3f));
    canvas.fill(inset(head, std::max(1.5f, w * 0.02f)), skin);
    return;
  }
  if (nameMentions(name, {"eye"})) {
    const bool shut = nameMentions(name, {"_2", "blink"});
    for (float side : {-1.0f, 1.0f}) {
      // The eyes sit a quarter of the width either side of the middle: at width 100 they are
      // centred on 25 and 75.
      const Vec2 eye{o.x + side * w * 0.25f, o.y};
      if (shut) {
        canvas.fill(segment({eye.x - w * 0.15f, eye.y}, {eye.x + w * 0.15f, eye.y}, std::max(1.0f, h * 0.07f)), kInk);
      } else {
        canvas.fill(ellipse(eye, w * 0.17f, h * 0.4f), kPaper);
        // Sized by the height alone, so the pupil stays round while the white stretches with the
        // canvas.
        canvas.fill(circle(eye, h * 0.22f), kInk);
      }
    }
    return;
  }
  // The mouth: the lower half of a flat ring for a smile, the upper half for a sad face. The game lays this
  // picture nearly on the eyes' middle, so the mouth keeps to its lowest quarter, under the eyes.
  const bool sad = nameMentions(name, {"sad"});
  const float radiusY = h * 0.2f;
  // The ellipse's centre depends on which half is kept. At height 100 the radius is 20: a smile is
  // centred on 77 and fills 77 to 97, a sad mouth is centred on 98 and fills 78 to 98.
  const Vec2 centre{o.x, sad ? h - 2.0f : h - 3.0f - radiusY};
  const Shape ring = rim(ellipse(centre, w * 0.26f, radiusY), std::max(2.0f, h * 0.07f));
  const float cutY = centre.y;
  // The lambda is a half-plane, negative on the side to keep: above the cut for a sad mouth, below
  // it for a smile.
  canvas.fill(intersect(ring, [cutY, sad](Vec2 p) { return sad ? p.y - cutY : cutY - p.y; }), {150, 40, 50, 255});
}

}  // namespace assetgen
