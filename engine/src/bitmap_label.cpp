/*
 * Draws text with a bitmap font, or with a fallback font when the bitmap font or one of its page
 * images can't be used. That choice is made once, in create, and both layout and drawing follow
 * it. Layout wraps the text and stores a rectangle on the label and one on the page image for
 * every visible glyph. It runs again when the text or the wrap width changes, while draw only
 * transforms the stored rectangles.
 */
#include "eng/bitmap_label.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "eng/bitmap_font.h"
#include "eng/director.h"
#include "eng/log.h"
#include "text_layout.h"
#include "true_type_text.h"

namespace eng {

namespace {

// The folder part of an asset name, with its slash ("fonts/" for "fonts/a.fnt").
std::string folderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::shared_ptr<const BitmapFont> readFont(const std::string& fntFile, std::string& error) {
  const auto path = director().assets().fullPath(fntFile);
  if (!path) {
    error = "is not a name in the asset folder";
    return nullptr;
  }
  // Parsed fonts are shared by every label that uses them.
  static std::map<std::string, std::shared_ptr<const BitmapFont>> parsed;
  // Only fonts that parsed are kept, so a file that failed is tried again by the next label.
  if (auto known = parsed.find(*path); known != parsed.end()) return known->second;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto font = parseBitmapFont(text.str(), error);
  if (!font) {
    error = "is malformed (" + error + ")";
    return nullptr;
  }
  auto shared = std::make_shared<const BitmapFont>(std::move(*font));
  parsed.emplace(*path, shared);
  return shared;
}

// The page images as asset names, or the reason they cannot be used.
bool pageImagesOf(const std::string& fntFile, const BitmapFont& font, std::vector<std::string>& images,
                  std::string& error) {
  for (const std::string& page : font.pages) {
    // The font file names its pages relative to its own folder.
    const std::string name = folderOf(fntFile) + page;
    if (!director().assets().exists(name)) {
      error = "has a page image \"" + name + "\" that is not in the asset folder";
      return false;
    }
    // The order of the pages is kept, so a glyph's page number is also an index into this list.
    images.push_back(name);
  }
  return true;
}

}  // namespace

Ref<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fntFile, float width,
                                     TextAlignment alignment) {
  Ref<BitmapLabel> label(new BitmapLabel());
  label->text_ = text;
  label->width_ = width;
  label->alignment_ = alignment;
  std::string error;
  label->font_ = readFont(fntFile, error);
  // One missing page rules out the whole font for this label. The reset drops only the label's
  // share; the parsed font stays in the cache.
  if (label->font_ && !pageImagesOf(fntFile, *label->font_, label->pageImages_, error)) label->font_.reset();
  if (!label->font_) {
    log(LogLevel::Warning, "bitmap font \"%s\" %s; \"%s\" is drawn in the fallback font", fntFile.c_str(),
        error.c_str(), text.c_str());
    label->fallback_ = std::make_unique<TrueTypeText>();
  }
  // Comes last, as it needs either font_ or fallback_ to be set.
  label->layOut();
  return label;
}

BitmapLabel::BitmapLabel() = default;

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

// Walks one line and returns its width. Measuring passes null for placed and placing passes a
// list, so both use the same advances and kerning and can't disagree.
float BitmapLabel::advanceLine(const std::vector<uint32_t>& codePoints, float x, float top,
                               std::vector<PlacedGlyph>* placed) const {
  float pen = 0;
  bool first = true;
  uint32_t previous = 0;
  for (uint32_t id : codePoints) {
    const BitmapGlyph* g = font_->glyph(id);
    // A character without a glyph takes no room, and kerning then applies between its two
    // neighbours.
    if (!g) continue;
    if (!first) pen += static_cast<float>(font_->kerningBetween(previous, id));
    // A glyph without area, such as a space, is not drawn but still moves the pen below.
    if (placed && g->width > 0 && g->height > 0) {
      const auto w = static_cast<float>(g->width), h = static_cast<float>(g->height);
      // The font measures yoffset down from the top of the line, while y grows upwards here: with
      // top 40, offset 5 and height 20, the rectangle's lower edge is at 15.
      placed->push_back({{x + pen + static_cast<float>(g->xOffset), top - static_cast<float>(g->yOffset) - h, w, h},
                         {static_cast<float>(g->x), static_cast<float>(g->y), w, h},
                         g->page});
    }
    pen += static_cast<float>(g->xAdvance);
    first = false;
    previous = id;
  }
  return pen;
}

// The width limit applies after scaling, so it is divided by the scale: 200 at scale 2 wraps at
// 100 in the label's own units. A result of 0 means no limit. The sign of the scale only mirrors
// and is ignored.
float BitmapLabel::wrapWidth() const {
  const float scale = std::fabs(scaleX());
  return width_ > 0 && scale > 0 ? width_ / scale : 0;
}

void BitmapLabel::scaleChanged() {
  // Without a width limit the wrap width stays 0, so scaling such a label costs no new layout.
  if (wrapWidth() != laidOutWrapWidth_) layOut();
}

void BitmapLabel::layOut() {
  laidOutWrapWidth_ = wrapWidth();
  if (!font_) {
    TrueTypeText::Style style;
    style.fontSize = kFallbackFontSize;
    style.box = Size(laidOutWrapWidth_, 0);
    style.horizontal = alignment_;
    fallback_->set(text_, style);
    setContentSize(fallback_->size());
    return;
  }
  const auto measure = [this](const std::string& s) { return advanceLine(decodeUtf8(s), 0, 0, nullptr); };
  const std::vector<std::string> lines = wrapLines(text_, laidOutWrapWidth_, measure, LongWords::Keep);
  std::vector<float> widths;
  for (const std::string& line : lines) widths.push_back(measure(line));
  // The label is as wide as its widest line, not as the wrap width. There must be at least one
  // line, as the maximum of an empty list can't be read.
  const float width = *std::max_element(widths.begin(), widths.end());
  const auto lineHeight = static_cast<float>(font_->lineHeight);
  const float height = lineHeight * static_cast<float>(lines.size());
  glyphs_.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    // The first line is the highest: three lines of height 20 have their tops at 60, 40 and 20.
    const float top = height - lineHeight * static_cast<float>(i);
    advanceLine(decodeUtf8(lines[i]), alignedX(alignment_, widths[i], width), top, &glyphs_);
  }
  setContentSize(Size(width, height));
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
  const Color4 tint = tintOf(*this);
  if (!font_) {
    fallback_->draw(renderer, toWorld, tint);
    return;
  }
  // Each page has its own texture, so its glyphs are gathered into one draw call.
  for (size_t page = 0; page < pageImages_.size(); ++page) {
    Texture* texture = renderer.image(pageImages_[page]);
    const Size texels = texture->size();
    // A texture without a size would make the divisions below fail.
    if (texels.width <= 0 || texels.height <= 0) continue;
    vertices_.clear();
    for (const PlacedGlyph& g : glyphs_) {
      if (static_cast<size_t>(g.page) != page) continue;
      // Texels become fractions of the texture: x = 64 on a page 256 wide is 0.25.
      const Rect uv(g.texels.minX() / texels.width, g.texels.minY() / texels.height, g.texels.size.width / texels.width,
                    g.texels.size.height / texels.height);
      appendQuad(vertices_, toWorld, g.local, uv, tint);
    }
    if (!vertices_.empty()) renderer.drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()));
  }
}

}  // namespace eng
