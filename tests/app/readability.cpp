#include "readability.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "eng/bitmap_label.h"
#include "eng/director.h"
#include "eng/label.h"
#include "eng/particles.h"
#include "eng/sdl_renderer.h"
#include "eng/sprite.h"
#include "make_assets/palette.h"

namespace readability {

namespace {

using assetgen::contrastRatio;
using eng::Color4;

// A drawn picture (straight alpha), rows from the top, read where it is needed.
class Pixels {
 public:
  Pixels() = default;
  explicit Pixels(std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image) : image_(std::move(image)) {}
  int width() const { return image_ ? image_->w : 0; }
  int height() const { return image_ ? image_->h : 0; }
  Color4 operator()(int x, int y) const {
    const uint32_t p =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image_->pixels) + y * image_->pitch)[x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
  }

 private:
  std::shared_ptr<SDL_Surface> image_;
};

struct PixelBox {
  int minX, minY, maxX, maxY;  // inclusive
  bool empty() const { return maxX < minX; }
};

struct Shown {
  eng::Node* node;
  std::string text;
  float textPixels;
  std::vector<const eng::Sprite*> popups;  // outermost first
  PixelBox region{0, 0, -1, -1};           // where its ink can be: its box and a margin, on the screen
  Pixels ink;                              // the label drawn alone
  PixelBox box{0, 0, -1, -1};              // of its ink
  const eng::Sprite* picture;              // the last sprite drawn under its middle, if any
};

// A picture that stands for something (a clock, a tick, a heart, a star).
struct Symbol {
  eng::Sprite* sprite;
  std::vector<const eng::Sprite*> popups;  // outermost first
  PixelBox region{0, 0, -1, -1};           // its box and a margin, on the screen
  Pixels ink;                              // the picture drawn alone
  PixelBox box{0, 0, -1, -1};              // of its ink
};

bool isSymbol(const eng::Sprite* sprite) {
  const eng::Assets::Entry* entry = eng::director().assets().manifestEntry(sprite->image());
  return entry && (entry->kind == "icon" || entry->kind == "heart" || entry->kind == "star");
}

eng::SdlRenderer& renderer() {
  eng::Director& d = eng::director();
  if (!d.pictureRenderer()) d.setPictureRenderer(eng::SdlRenderer::createOffscreen());
  return *d.pictureRenderer();
}

template <class Draw>
Pixels drawn(Draw draw) {
  eng::SdlRenderer& r = renderer();
  r.clear({0, 0, 0, 0});
  draw(r);
  return Pixels(r.copyImage());
}

float worldScaleY(const eng::Node* node) {
  const eng::Affine t = node->nodeToWorldTransform();
  return std::hypot(t.c, t.d);
}

bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

eng::Rect worldBox(const eng::Node* node) {
  return node->nodeToWorldTransform().applyToRect({0, 0, node->contentSize().width, node->contentSize().height});
}

bool mostlyOffScreen(const eng::Node* node) {
  const eng::Rect box = worldBox(node);
  const eng::Size screen = eng::director().winSize();
  const float w = std::min(box.maxX(), screen.width) - std::max(box.minX(), 0.0f);
  const float h = std::min(box.maxY(), screen.height) - std::max(box.minY(), 0.0f);
  const float area = box.size.width * box.size.height;
  return area > 0 && (w <= 0 || h <= 0 || 2 * w * h <= area);
}

// A label half or more off the screen, or on a picture that is (the next page of a pager), is a glimpse of what
// lies beside the screen, not a text to read there.
bool isGlimpse(const eng::Node* label) {
  for (const eng::Node* n = label; n; n = n->parent())
    if (mostlyOffScreen(n)) return true;
  return false;
}

// A node's box on the screen in pixels, rows from the top, grown by `margin` and cut to the screen.
PixelBox screenBox(const eng::Node* node, float margin, int width, int height) {
  const eng::Rect r =
      node->nodeToWorldTransform().applyToRect({0, 0, node->contentSize().width, node->contentSize().height});
  const eng::Size design = eng::director().winSize();
  const float sx = static_cast<float>(width) / design.width, sy = static_cast<float>(height) / design.height;
  PixelBox box{static_cast<int>(std::floor((r.minX() - margin) * sx)),
               static_cast<int>(std::floor((design.height - r.maxY() - margin) * sy)),
               static_cast<int>(std::ceil((r.maxX() + margin) * sx)) - 1,
               static_cast<int>(std::ceil((design.height - r.minY() + margin) * sy)) - 1};
  box.minX = std::max(box.minX, 0), box.minY = std::max(box.minY, 0);
  box.maxX = std::min(box.maxX, width - 1), box.maxY = std::min(box.maxY, height - 1);
  return box;
}

bool coversScreen(const eng::Node* node) {
  const eng::Rect box = worldBox(node);
  const eng::Size screen = eng::director().winSize();
  return box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= screen.width && box.maxY() >= screen.height;
}

// A popup that shows: one at opacity 0 (a sizing box) or parked off the screen does not. A picture drawn over
// the whole screen takes it too (the touch catcher of a lost run, a dimming backdrop): what lies under it is
// closed to the child.
bool isPopup(const eng::Node* node) {
  const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
  if (!sprite || sprite->opacity() == 0) return false;
  if (coversScreen(sprite)) return true;
  const eng::Assets::Entry* entry = eng::director().assets().manifestEntry(sprite->image());
  const eng::Size screen = eng::director().winSize();
  return entry && entry->kind == "popup" &&
         !screenBox(node, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)).empty();
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
  return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}

// The scene's labels in the order they are drawn (children with z < 0 before their parent, as the renderer
// walks); the popups drawn so far are noted, so the labels drawn before the last one can be told apart.
class Collector {
 public:
  void visit(eng::Node* node) {
    if (!node->isVisible()) return;
    const auto& children = node->children();
    size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) visit(children[i].get());
    note(node);
    const bool popup = isPopup(node);
    if (popup) open_.push_back(static_cast<const eng::Sprite*>(node));
    for (; i < children.size(); ++i) visit(children[i].get());
    if (popup) open_.pop_back();
  }

  // The labels and symbols that are not behind the last popup drawn: a popup holds the child's attention, and
  // what it covers or dims is not meant to be read while it shows.
  std::vector<Shown> readable() { return notBehindLastPopup(std::move(labels_), labelsBeforeLastPopup_); }
  std::vector<Symbol> symbols() { return notBehindLastPopup(std::move(symbols_), symbolsBeforeLastPopup_); }

 private:
  template <class Item>
  std::vector<Item> notBehindLastPopup(std::vector<Item> items, size_t drawnBefore) const {
    if (!lastPopup_) return items;
    std::vector<Item> kept;
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& popups = items[i].popups;
      const bool onIt = std::find(popups.begin(), popups.end(), lastPopup_) != popups.end();
      if (onIt || i >= drawnBefore) kept.push_back(std::move(items[i]));
    }
    return kept;
  }

  void note(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite && sprite->opacity() > 0) {
      sprites_.push_back(sprite);
      if (isSymbol(sprite) && !isGlimpse(sprite)) symbols_.push_back({sprite, popupsHolding(sprite), {}, {}, {}});
    }
    if (dynamic_cast<eng::ParticleSystem*>(node)) sparkles.push_back(node);
    if (isPopup(node)) {
      shownPopups_.push_back(static_cast<const eng::Sprite*>(node));
      lastPopup_ = static_cast<const eng::Sprite*>(node);
      labelsBeforeLastPopup_ = labels_.size();
      symbolsBeforeLastPopup_ = symbols_.size();
    }
    std::string text;
    float pixels = 0;
    if (auto* label = dynamic_cast<eng::Label*>(node)) {
      text = label->string();
      pixels = label->fontSize() * worldScaleY(node);
    } else if (auto* bitmap = dynamic_cast<eng::BitmapLabel*>(node)) {
      text = bitmap->string();
      const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
      pixels = bitmap->contentSize().height / lines * worldScaleY(node);
    } else {
      return;
    }
    if (node->opacity() == 0 || isBlank(text)) return;
    const eng::Sprite* picture = pictureUnder(node);
    if (isGlimpse(node) || (picture && mostlyOffScreen(picture))) return;
    labels_.push_back(Shown{node, text, pixels, popupsHolding(node), {}, {}, {}, picture});
  }

  // The popups a label or symbol belongs to: those it is built on, and those drawn before it that hold its
  // middle.
  std::vector<const eng::Sprite*> popupsHolding(const eng::Node* node) const {
    std::vector<const eng::Sprite*> holding = open_;
    const eng::Vec2 middle = worldBox(node).center();
    for (const eng::Sprite* popup : shownPopups_)
      if (popup != node && std::find(holding.begin(), holding.end(), popup) == holding.end() &&
          worldBox(popup).containsPoint(middle))
        holding.push_back(popup);
    return holding;
  }

  const eng::Sprite* pictureUnder(const eng::Node* label) const {
    const eng::Vec2 middle = worldBox(label).center();
    for (auto s = sprites_.rbegin(); s != sprites_.rend(); ++s)
      if (worldBox(*s).containsPoint(middle)) return *s;
    return nullptr;
  }

  std::vector<Shown> labels_;
  std::vector<Symbol> symbols_;
  std::vector<const eng::Sprite*> sprites_;  // drawn so far

 public:
  std::vector<eng::Node*> sparkles;
  std::vector<const eng::Sprite*> open_;
  std::vector<const eng::Sprite*> shownPopups_;
  const eng::Sprite* lastPopup_ = nullptr;
  size_t labelsBeforeLastPopup_ = 0;
  size_t symbolsBeforeLastPopup_ = 0;
};

// A node to draw alone, where its ink can be and where its picture goes.
struct Alone {
  eng::Node* node;
  PixelBox region;
  Pixels* ink;
};

// Each label and symbol drawn alone, several at a time where their regions do not meet.
void drawInks(std::vector<Shown>& labels, std::vector<Symbol>& symbols, int width, int height) {
  std::vector<Alone> waiting;
  for (Shown& label : labels) {
    label.region = screenBox(label.node, 0.3f * label.textPixels + 2, width, height);
    if (!label.region.empty()) waiting.push_back({label.node, label.region, &label.ink});
  }
  for (Symbol& symbol : symbols) {
    symbol.region = screenBox(symbol.sprite, 2, width, height);
    if (!symbol.region.empty()) waiting.push_back({symbol.sprite, symbol.region, &symbol.ink});
  }
  while (!waiting.empty()) {
    std::vector<Alone> batch, later;
    for (const Alone& item : waiting) {
      const bool free = std::none_of(batch.begin(), batch.end(),
                                     [&item](const Alone& other) { return overlaps(item.region, other.region); });
      (free ? batch : later).push_back(item);
    }
    const Pixels ink = drawn([&batch](eng::Renderer& r) {
      for (const Alone& item : batch) item.node->draw(r, item.node->nodeToWorldTransform());
    });
    for (const Alone& item : batch) *item.ink = ink;
    waiting = std::move(later);
  }
}

constexpr uint8_t kInked = 128;  // half covered or more: part of the text's shape
constexpr uint8_t kSolid = 250;  // covered whole: the text's own colour shows

PixelBox inkBox(const Pixels& ink, const PixelBox& region) {
  PixelBox box{region.maxX + 1, region.maxY + 1, -1, -1};
  for (int y = region.minY; y <= region.maxY; ++y)
    for (int x = region.minX; x <= region.maxX; ++x)
      if (ink(x, y).a >= kInked) {
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
      }
  return box;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
  return buffer;
}

std::string colourText(Color4 c) { return format("(%.0f, %.0f, %.0f)", c.r, c.g, c.b); }

// How much of a label's full ink the frame shows and how well it stands out there.
struct ShownPixel {
  float ratio;
  Color4 ink, under;
};
struct InkSeen {
  size_t solid = 0, hidden = 0;
  std::vector<ShownPixel> shown;
};

InkSeen inkSeen(const Shown& label, const Pixels& frame, const Pixels& under) {
  InkSeen seen;
  for (int y = label.box.minY; y <= label.box.maxY; ++y)
    for (int x = label.box.minX; x <= label.box.maxX; ++x) {
      const Color4 own = label.ink(x, y);
      if (own.a < kSolid) continue;
      ++seen.solid;
      const Color4 shown = frame(x, y), covered = under(x, y);
      // The frame is as if the label were not there, though its ink differs: something lies over it.
      if (shown == covered && (own.r != covered.r || own.g != covered.g || own.b != covered.b)) {
        ++seen.hidden;
        continue;
      }
      seen.shown.push_back({contrastRatio(shown, covered), shown, covered});
    }
  return seen;
}

// A label is not shown when nearly all its ink lies under something opaque drawn later.
bool coveredWhole(const InkSeen& seen) { return seen.solid > 0 && seen.hidden * 20 >= seen.solid * 19; }

void judgeInk(const Shown& label, InkSeen seen, std::vector<std::string>& faults) {
  const std::string name = quoted(label.text);
  if (seen.hidden * 20 > seen.solid)
    faults.push_back(name +
                     format(" is %.0f%% hidden under something drawn over it", 100.0 * seen.hidden / seen.solid));
  if (seen.shown.empty()) return;
  const auto tenth = seen.shown.begin() + static_cast<long>(seen.shown.size() / 10);
  std::nth_element(seen.shown.begin(), tenth, seen.shown.end(),
                   [](const ShownPixel& a, const ShownPixel& b) { return a.ratio < b.ratio; });
  const float ratio = tenth->ratio;
  const float goal = label.textPixels >= kLargeTextPixels ? kLargeContrast : kNormalContrast;
  if (ratio < goal)
    faults.push_back(name + format(" (%.0f px) has contrast %.1f:1, needs %.1f:1", label.textPixels, ratio, goal) +
                     ": ink " + colourText(tenth->ink) + " on " + colourText(tenth->under) +
                     (label.picture ? " of " + label.picture->image() : std::string()));
}

constexpr float kEdgeStep = 1.25f;  // two neighbouring pixels this far apart in contrast: an edge between them

// The face of a popup, inside the frame along its edge as the screen shows it. Along three lines across each
// side, the frame ends at the deepest edge within the popup's outer tenth; the side's frame is the narrowest of
// the three, so a button lying over the frame on one line does not widen it. A popup without a frame is its
// own face, but for the line of its outer edge.
PixelBox faceOf(const PixelBox& popup, const Pixels& screen) {
  const int depth = std::max(4, std::min(popup.maxX - popup.minX, popup.maxY - popup.minY) / 10);
  auto frameFrom = [&](int x, int y, int stepX, int stepY) {
    int frame = 0;
    for (int i = 1; i < depth; ++i)
      if (contrastRatio(screen(x + (i - 1) * stepX, y + (i - 1) * stepY), screen(x + i * stepX, y + i * stepY)) >=
          kEdgeStep)
        frame = i;
    return frame;
  };
  auto across = [](int from, int to, int quarter) { return from + (to - from) * quarter / 4; };
  int left = depth, right = depth, top = depth, bottom = depth;
  for (int q = 1; q <= 3; ++q) {
    const int x = across(popup.minX, popup.maxX, q), y = across(popup.minY, popup.maxY, q);
    left = std::min(left, frameFrom(popup.minX, y, 1, 0));
    right = std::min(right, frameFrom(popup.maxX, y, -1, 0));
    top = std::min(top, frameFrom(x, popup.minY, 0, 1));
    bottom = std::min(bottom, frameFrom(x, popup.maxY, 0, -1));
  }
  return {popup.minX + left, popup.minY + top, popup.maxX - right, popup.maxY - bottom};
}

void judgeEdges(const Shown& label, const Pixels& frame, const Pixels& under, std::vector<std::string>& faults) {
  const PixelBox& b = label.box;
  // The screen cuts the ink, so a cut that falls between two words shows in the text's width alone.
  const eng::Rect text = worldBox(label.node);
  const float screenWidth = eng::director().winSize().width;
  if (b.minX <= 0 || b.minY <= 0 || b.maxX >= frame.width() - 1 || b.maxY >= frame.height() - 1 || text.minX() < 0 ||
      text.maxX() > screenWidth)
    faults.push_back(quoted(label.text) + " crosses the screen's edge");
  for (const eng::Sprite* popup : label.popups) {
    const PixelBox p = screenBox(popup, 0, frame.width(), frame.height());
    const auto outside = [&b](const PixelBox& edge) {
      return b.minX < edge.minX || b.minY < edge.minY || b.maxX > edge.maxX || b.maxY > edge.maxY;
    };
    if (outside(p))
      faults.push_back(quoted(label.text) + " crosses the edge of its popup " + popup->image());
    else if (label.picture == popup && outside(faceOf(p, under)))
      faults.push_back(quoted(label.text) + " runs onto the frame of its popup " + popup->image());
  }
}

bool isDescendant(const eng::Node* node, const eng::Node* ancestor) {
  for (const eng::Node* n = node->parent(); n; n = n->parent())
    if (n == ancestor) return true;
  return false;
}

// True when some ink pixel of `a` lies within `gap` pixels of an ink pixel of `b` (each given with the box of
// its ink).
template <class A, class B>
bool inkWithin(const A& a, const B& b, int gap) {
  const PixelBox& p = a.box;
  const PixelBox& q = b.box;
  if (p.maxX + gap < q.minX || q.maxX + gap < p.minX || p.maxY + gap < q.minY || q.maxY + gap < p.minY) return false;
  for (int y = std::max(p.minY, q.minY - gap); y <= std::min(p.maxY, q.maxY + gap); ++y)
    for (int x = std::max(p.minX, q.minX - gap); x <= std::min(p.maxX, q.maxX + gap); ++x) {
      if (a.ink(x, y).a < kInked) continue;
      for (int v = std::max(q.minY, y - gap); v <= std::min(q.maxY, y + gap); ++v)
        for (int u = std::max(q.minX, x - gap); u <= std::min(q.maxX, x + gap); ++u)
          if (b.ink(u, v).a >= kInked) return true;
    }
  return false;
}

void judgeOverlaps(const std::vector<Shown>& labels, std::vector<std::string>& faults) {
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const Shown &a = labels[i], &b = labels[j];
      if (isDescendant(a.node, b.node) || isDescendant(b.node, a.node)) continue;
      // Side by side (on one line) two texts need a gap that reads as a space; lines stacked only must not touch.
      const float smaller = std::min(a.textPixels, b.textPixels);
      const bool oneLine = std::abs((a.box.minY + a.box.maxY) - (b.box.minY + b.box.maxY)) < smaller;
      const int gap = oneLine ? std::max(2, static_cast<int>(std::lround(0.2f * smaller))) : 1;
      if (inkWithin(a, b, gap)) faults.push_back(quoted(a.text) + " and " + quoted(b.text) + " touch or overlap");
    }
}

// A picture that stands for something is no surface to write on: where a text touches a clock or a heart, the
// child reads neither. (A picture does not run into a word as another word does, so one clear pixel parts them.)
void judgeSymbols(const std::vector<Shown>& labels, const std::vector<Symbol>& symbols,
                  std::vector<std::string>& faults) {
  for (const Shown& label : labels)
    for (const Symbol& symbol : symbols)
      if (!symbol.box.empty() && inkWithin(label, symbol, 1))
        faults.push_back(quoted(label.text) + " and the picture " + symbol.sprite->image() + " touch or overlap");
}

}  // namespace

std::vector<std::string> faultsOnScreen() {
  eng::Scene* scene = eng::director().sceneToDraw();
  if (!scene) return {"there is no scene to draw"};
  Collector collector;
  collector.visit(scene);
  // Sparkles pass in a moment; a text is judged on the picture that stays.
  const std::vector<eng::Node*> sparkles = collector.sparkles;
  for (eng::Node* sparkle : sparkles) sparkle->setVisible(false);
  std::vector<Shown> labels = collector.readable();
  std::vector<Symbol> symbols = collector.symbols();

  const Pixels frame = drawn([](eng::Renderer& r) { r.drawFrame(); });
  for (Shown& label : labels) label.node->setVisible(false);
  const Pixels under = drawn([](eng::Renderer& r) { r.drawFrame(); });
  for (Shown& label : labels) label.node->setVisible(true);
  drawInks(labels, symbols, frame.width(), frame.height());
  for (eng::Node* sparkle : sparkles) sparkle->setVisible(true);

  std::vector<std::string> faults;
  std::vector<Shown> shown;
  for (Shown& label : labels) {
    if (label.region.empty()) continue;
    label.box = inkBox(label.ink, label.region);
    if (label.box.empty()) continue;
    InkSeen seen = inkSeen(label, frame, under);
    if (coveredWhole(seen)) continue;
    judgeInk(label, std::move(seen), faults);
    judgeEdges(label, frame, under, faults);
    shown.push_back(std::move(label));
  }
  judgeOverlaps(shown, faults);
  for (Symbol& symbol : symbols)
    if (!symbol.region.empty()) symbol.box = inkBox(symbol.ink, symbol.region);
  judgeSymbols(shown, symbols, faults);
  return faults;
}

}  // namespace readability
