#include "make_assets/kind_painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "make_assets/pictograms.h"
#include "make_assets/text_ink.h"

namespace assetgen {

namespace {

// Geometry every painter starts from: the canvas centre and its half extents.
struct Frame {
  Vec2 centre;
  float halfW, halfH, shortSide;

  explicit Frame(const Canvas& c)
      : centre{c.width() / 2.0f, c.height() / 2.0f},
        halfW(c.width() / 2.0f),
        halfH(c.height() / 2.0f),
        shortSide(static_cast<float>(std::min(c.width(), c.height()))) {}

  float border() const { return std::max(1.5f, shortSide * 0.05f); }
};

Color4 colourOf(const std::string& name, float saturation, float value) {
  if (auto named = colourNamedIn(name)) return *named;
  return colourForName(name, saturation, value);
}

bool looksInactive(const std::string& name) { return nameMentions(name, {"disabled", "disbled", "_off"}); }
bool looksShadowed(const std::string& name) {
  return nameMentions(name, {"dark", "shadow", "shedow"}) && !nameMentions(name, {"without"});
}

// A filled shape with a darker rim and a top-lit gradient; returns the middle fill colour.
Color4 paintBordered(Canvas& canvas, const Shape& shape, Color4 fill, float border) {
  canvas.fill(shape, darker(fill, 0.35f));
  const Shape inner = inset(shape, border);
  canvas.fill(inner, lighter(fill, 0.25f), darker(fill, 0.08f));
  return fill;
}

// A surface the game writes white numbers on (tiles, boards, buttons): a deep colour of the hue, top-lit but
// never light enough to weaken white text, inside a light rim that sets it off from the slots. Where the
// game writes white over the rim too (the mode buttons' counts), the rim is deep as well; where it writes
// black (the help page's and the instruction's pieces), the surface is light; where it writes both, one flat
// mid-tone inside a deep rim.
Color4 paintDeep(Canvas& canvas, const Shape& shape, Color4 hue, float border, const std::string& name) {
  const Ink ink = inkWrittenOn(name);
  if (ink == Ink::Both) {
    const Color4 mid = atLuminance(hue, kEitherInkLuminance);
    canvas.fill(shape, atLuminance(hue, kWhiteInkLuminance * 0.4f));
    canvas.fill(inset(shape, border), mid);
    return mid;
  }
  if (ink == Ink::Black) {
    const Color4 light = atLuminance(hue, kBlackInkLuminance);
    canvas.fill(shape, atLuminance(hue, kWhiteInkLuminance));
    canvas.fill(inset(shape, border), lighter(light, 0.2f), light);
    return light;
  }
  canvas.fill(shape, ink == Ink::White ? atLuminance(hue, kWhiteInkLuminance * 0.4f) : lighter(hue, 0.55f));
  const Color4 top = atLuminance(hue, kWhiteInkLuminance), bottom = atLuminance(hue, kWhiteInkLuminance * 0.6f);
  canvas.fill(inset(shape, border), top, bottom);
  return top;
}

// The luminance of a surface for the texts the game writes on it.
float luminanceFor(Ink ink) {
  switch (ink) {
    case Ink::White: return kWhiteInkLuminance;
    case Ink::Black: return kBlackInkLuminance;
    case Ink::Either:
    case Ink::Both: break;
  }
  return kEitherInkLuminance;
}

// A surface the game writes on in black or in white (badges, panels): one flat mid-tone that gives both
// the same contrast, or a deep or light one where the game writes in one ink only.
Color4 paintMidTone(Canvas& canvas, const Shape& shape, Color4 hue, float border, const std::string& name) {
  const Color4 fill = atLuminance(hue, luminanceFor(inkWrittenOn(name)));
  canvas.fill(shape, darker(fill, 0.4f));
  canvas.fill(inset(shape, border), fill);
  return fill;
}

Color4 paintBackground(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Shape everything = roundedRect(f.centre, f.halfW + 1, f.halfH + 1, 0);
  if (nameMentions(name, {"popup"})) {
    // A backdrop behind popups dims the screen instead of hiding it.
    const Color4 dim{20, 20, 30, 150};
    canvas.fill(everything, dim);
    return dim;
  }
  Color4 base = colourOf(name, 0.3f, 0.95f);
  if (inkWrittenOn(name) == Ink::White) {
    // Deep enough that white text stays at 4.5:1 over the stripes, and under the dimmed locked buttons.
    base = atLuminance(base, kWhiteInkLuminance * 0.5f);
    canvas.fill(everything, atLuminance(base, kWhiteInkLuminance * 0.7f), base);
  } else {
    canvas.fill(everything, lighter(base, 0.45f), base);
  }
  // Faint on a deep background, where white shows more.
  canvas.fill(diagonalStripes(48), {255, 255, 255, static_cast<uint8_t>(inkWrittenOn(name) == Ink::White ? 8 : 22)});
  return base;
}

Color4 paintButton(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Shape shape = roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.22f);
  if (looksInactive(name)) return paintBordered(canvas, shape, {150, 150, 155, 255}, f.border());
  return paintDeep(canvas, shape, colourOf(name, 0.6f, 0.88f), f.border(), name);
}

Color4 paintTile(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  return paintDeep(canvas, roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.25f),
                   colourOf(name, 0.7f, 1.0f), std::max(2.0f, f.shortSide * 0.08f), name);
}

Color4 paintSlot(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const bool shadow = looksShadowed(name);
  const Color4 fill = shadow ? Color4{30, 30, 40, 90} : Color4{255, 255, 255, 70};
  const Color4 dashes = shadow ? Color4{30, 30, 40, 200} : Color4{255, 255, 255, 220};
  const Shape box = roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.18f);
  canvas.fill(box, fill);
  const float border = std::max(2.0f, f.shortSide * 0.06f);
  canvas.fill(intersect(rim(box, border), diagonalStripes(std::max(8.0f, f.shortSide * 0.2f))), dashes);
  return fill;
}

Color4 paintStar(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Color4 fill = looksShadowed(name) ? Color4{90, 90, 96, 255} : Color4{255, 206, 64, 255};
  // A wide strip of stars ("DarkStars") shows one star per square cell.
  const int count =
      canvas.width() >= 1.5f * canvas.height() ? static_cast<int>(std::lround(canvas.width() / f.shortSide)) : 1;
  const float cellW = static_cast<float>(canvas.width()) / count;
  const float radius = pictogramFill(name) * (0.5f * std::min(cellW, static_cast<float>(canvas.height())) - 1);
  // Lowered a little so the points' tips and the two feet look centred.
  auto starInCell = [&](int i) { return star({cellW * (i + 0.5f), f.centre.y + radius * 0.1f}, radius, 0.45f); };
  Shape stars = starInCell(0);
  for (int i = 1; i < count; ++i) stars = unite(stars, starInCell(i));
  return paintBordered(canvas, stars, fill, std::max(1.0f, radius * 0.1f));
}

Color4 paintHeart(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  // A little inside its box and standing on its foot, so the big heart of a lost run, which rises from the
  // bottom, leaves the numbers just above it readable.
  const float size = pictogramFill(name) * 0.88f * std::min(canvas.width() - 2.0f, (canvas.height() - 2.0f) * 1.1f);
  const Vec2 centre{f.centre.x, canvas.height() - 1.0f - size / 2.2f};
  return paintBordered(canvas, heart(centre, size), {226, 50, 60, 255}, std::max(1.0f, size * 0.05f));
}

Color4 paintIcon(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  if (const Pictogram p = pictogramNamedIn(name); p != Pictogram::None) {
    drawPictogram(canvas, p, f.centre, pictogramFill(name) * f.shortSide);
    return canvas.pixel(canvas.width() / 2, canvas.height() / 2);
  }
  return paintBordered(canvas, circle(f.centre, f.shortSide / 2 - 1), colourOf(name, 0.5f, 0.9f), f.border());
}

Color4 paintBadge(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Ink ink = inkWrittenOn(name);
  const Color4 fill = atLuminance(colourOf(name, 0.65f, 0.8f), luminanceFor(ink));
  if (ink == Ink::White) {
    // The high-score emblem: the game writes its best and a caption across nearly all of it, so a plaque, one
    // deep face inside a thin golden rim.
    const Shape plaque = roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.15f);
    canvas.fill(plaque, atLuminance({255, 200, 60, 255}, kBlackInkLuminance * 0.6f));
    canvas.fill(inset(plaque, std::max(2.0f, f.shortSide * 0.025f)), fill);
    return fill;
  }
  const Shape disc = circle(f.centre, f.shortSide / 2 - 1);
  canvas.fill(disc, {255, 255, 255, 255});
  canvas.fill(inset(disc, std::max(2.0f, f.shortSide * 0.1f)), fill);
  return fill;
}

Color4 paintPanel(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Shape shape = roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.2f);
  // A panel named for its colour ("black-bg") keeps it.
  if (auto named = colourNamedIn(name)) return paintBordered(canvas, shape, *named, f.border());
  const Color4 fill = paintMidTone(canvas, shape, colourForName(name, 0.35f, 0.9f), f.border(), name);
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  for (const Plate& plate : platesOn(name)) {
    const Shape spot =
        roundedRect({plate.x * w, plate.y * h}, plate.halfWidth * w, plate.halfHeight * h, plate.halfHeight * h * 0.6f);
    canvas.fill(spot, atLuminance(fill, luminanceFor(plate.ink)));
  }
  // A panel shows what its number counts at its left end, clear of the number in its middle.
  if (const Pictogram mark = panelMark(name); mark != Pictogram::None)
    drawPictogram(canvas, mark, {f.shortSide * 0.36f, f.centre.y}, f.shortSide * 0.6f);
  return fill;
}

Color4 paintPopup(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  Color4 fill = colourNamedIn(name).value_or(Color4{255, 240, 210, 255});
  // Where the game writes white, a deep plum takes the cream's place.
  if (inkWrittenOn(name) == Ink::White) fill = atLuminance({120, 60, 140, 255}, kWhiteInkLuminance * 0.55f);
  // No frame: the game writes to within two pixels of a popup's edge (the instruction's last line), so its face
  // reaches the edge.
  canvas.fill(roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.1f), lighter(fill, 0.3f), fill);
  return fill;
}

Color4 paintBoard(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  const Color4 wood = colourNamedIn(name).value_or(Color4{214, 160, 100, 255});
  const Shape shape = nameMentions(name, {"circle"})
                          ? circle(f.centre, f.shortSide / 2 - 1)
                          : roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.12f);
  return paintDeep(canvas, shape, wood, std::max(3.0f, f.shortSide * 0.04f), name);
}

Color4 paintBar(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  return paintBordered(canvas, roundedRect(f.centre, f.halfW - 0.5f, f.halfH - 0.5f, f.shortSide / 2),
                       colourOf(name, 0.55f, 0.9f), std::max(1.0f, f.shortSide * 0.15f));
}

Color4 paintCharacter(Canvas& canvas, const std::string& name) {
  drawCharacterPart(canvas, name);
  return {255, 214, 165, 255};
}

Color4 paintDecor(Canvas& canvas, const std::string& name) {
  const Frame f(canvas);
  // The title's signs and apples; a minus runs along its picture's long side.
  if (const Pictogram p = pictogramNamedIn(name); p != Pictogram::None) {
    drawPictogram(canvas, p, f.centre, std::max(canvas.width(), canvas.height()) - 2.0f);
    return canvas.pixel(canvas.width() / 2, canvas.height() / 2);
  }
  Color4 fill = colourOf(name, 0.45f, 0.95f);
  if (inkWrittenOn(name) == Ink::White) fill = atLuminance(fill, kWhiteInkLuminance);
  const float border = std::max(1.0f, f.shortSide * 0.04f);
  if (nameMentions(name, {"cloud"})) {
    const Color4 white{250, 252, 255, 255};
    Shape puff = ellipse({f.centre.x, f.centre.y + f.halfH * 0.3f}, f.halfW * 0.95f, f.halfH * 0.6f);
    puff = unite(puff, circle({f.centre.x - f.halfW * 0.35f, f.centre.y + f.halfH * 0.05f}, f.halfH * 0.55f));
    puff = unite(puff, circle({f.centre.x + f.halfW * 0.2f, f.centre.y - f.halfH * 0.1f}, f.halfH * 0.85f));
    return paintBordered(canvas, puff, white, border);
  }
  if (nameMentions(name, {"leaf", "plant"})) {
    // A leaf is where two offset circles overlap.
    const float r = f.halfH * 1.1f;
    const float off = std::max(0.0f, r - f.halfW + 1);
    const Shape leaf = intersect(circle({f.centre.x - off, f.centre.y}, r), circle({f.centre.x + off, f.centre.y}, r));
    return paintBordered(canvas, intersect(leaf, ellipse(f.centre, f.halfW - 1, f.halfH - 1)), {96, 180, 80, 255},
                         border);
  }
  if (nameMentions(name, {"ring"})) {
    canvas.fill(rim(circle(f.centre, f.shortSide / 2 - 1), f.shortSide * 0.12f), fill);
    return fill;
  }
  if (nameMentions(name, {"circle"})) {
    const Shape disc = circle(f.centre, f.shortSide / 2 - 1);
    return inkWrittenOn(name) == Ink::White ? paintDeep(canvas, disc, fill, border, name)
                                            : paintBordered(canvas, disc, fill, border);
  }
  if (nameMentions(name, {"line"})) return paintBar(canvas, name);
  if (nameMentions(name, {"rectangle"})) {
    canvas.fill(rim(roundedRect(f.centre, f.halfW - 1, f.halfH - 1, f.shortSide * 0.15f), f.border() * 1.5f), fill);
    return fill;
  }
  return paintBordered(canvas, blob(f.centre, f.halfW - 1, f.halfH - 1, nameHash(name)), fill, border);
}

struct KindEntry {
  const char* kind;
  KindPainter painter;
};

constexpr std::array<KindEntry, 14> kPainters{{
    {"background", paintBackground},
    {"panel", paintPanel},
    {"button", paintButton},
    {"tile", paintTile},
    {"slot", paintSlot},
    {"star", paintStar},
    {"heart", paintHeart},
    {"icon", paintIcon},
    {"badge", paintBadge},
    {"character", paintCharacter},
    {"decor", paintDecor},
    {"bar", paintBar},
    {"board", paintBoard},
    {"popup", paintPopup},
}};

}  // namespace

KindPainter painterForKind(const std::string& kind) {
  for (const KindEntry& entry : kPainters)
    if (kind == entry.kind) return entry.painter;
  return nullptr;
}

}  // namespace assetgen
