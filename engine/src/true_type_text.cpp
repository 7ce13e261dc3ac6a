#include "true_type_text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "eng/log.h"
#include "font_files.h"
#include "text_layout.h"

namespace eng {

namespace {

// Larger boxes (or fonts) are a mistake, not text; they are not turned into pixels.
constexpr float kMaxPixelSide = 4096;
constexpr uint32_t kTransparentWhite = 0x00FFFFFFu;

// Measuring shapes the whole text, and wrapping measures each line as it grows by a word; a screen measures
// its texts again each time it is built. The same text in the same font measures the same, so each is
// measured once (the fonts stay open, so their addresses stay theirs).
constexpr size_t kMaxKnownWidths = 4096;

float widthOf(TTF_Font* font, const std::string& text) {
  static std::map<std::pair<TTF_Font*, std::string>, float> known;
  if (text.empty()) return 0;
  auto [at, fresh] = known.try_emplace({font, text}, 0.0f);
  if (!fresh) return at->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) at->second = static_cast<float>(w);
  const float width = at->second;
  if (known.size() > kMaxKnownWidths) known.clear();  // texts that change all the time (clocks) do not pile up
  return width;
}

float verticalOffset(VerticalAlignment alignment, float textHeight, float boxHeight) {
  switch (alignment) {
    case VerticalAlignment::Top: return 0;
    case VerticalAlignment::Center: return (boxHeight - textHeight) / 2;
    case VerticalAlignment::Bottom: return boxHeight - textHeight;
  }
  return 0;
}

}  // namespace

void TrueTypeText::set(const std::string& text, const Style& style) {
  if (laidOut_ && text == text_ && style == style_) return;
  laidOut_ = true;
  text_ = text;
  style_ = style;
  rendered_ = false;
  pixels_.reset();
  fontFile_ = fontFileFor(style.fontName);
  pixelSize_ = static_cast<int>(std::lround(std::fmin(std::fmax(style.fontSize, 1.0f), kMaxPixelSide)));
  lines_.clear();
  widths_.clear();
  lineSkip_ = textHeight_ = 0;
  float textWidth = 0;
  if (TTF_Font* font = openFont(fontFile_, pixelSize_)) {
    lines_ = wrapLines(
        text, style.box.width, [font](const std::string& s) { return widthOf(font, s); }, LongWords::Break);
    for (const std::string& line : lines_) widths_.push_back(widthOf(font, line));
    textWidth = *std::max_element(widths_.begin(), widths_.end());
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(font));
    textHeight_ = static_cast<float>(lines_.size() - 1) * lineSkip_ + static_cast<float>(TTF_FontHeight(font));
  }
  size_ =
      Size(style.box.width > 0 ? style.box.width : textWidth, style.box.height > 0 ? style.box.height : textHeight_);
}

void TrueTypeText::render() {
  rendered_ = true;
  TTF_Font* font = openFont(fontFile_, pixelSize_);
  const float width = std::ceil(size_.width), height = std::ceil(size_.height);
  if (!font || !(width > 0) || !(height > 0)) return;
  if (width > kMaxPixelSide || height > kMaxPixelSide) {
    log(LogLevel::Warning, "label box %gx%g is too large to draw", static_cast<double>(width),
        static_cast<double>(height));
    return;
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  auto image = std::make_shared<PixelImage>();
  image->width = w;
  image->height = h;
  image->argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), kTransparentWhite);
  // Blending white glyphs over transparent white keeps the colour white and the coverage in alpha.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(image->argb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return;
  const float top = verticalOffset(style_.vertical, textHeight_, size_.height);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_Rect at{static_cast<int>(std::lround(alignedX(style_.horizontal, widths_[i], size_.width))),
                static_cast<int>(std::lround(top + static_cast<float>(i) * lineSkip_)), line->w, line->h};
    SDL_BlitSurface(line, nullptr, target, &at);
    SDL_FreeSurface(line);
  }
  SDL_FreeSurface(target);
  pixels_ = std::move(image);
}

void TrueTypeText::draw(Renderer& renderer, const Affine& toWorld, Color4 tint) {
  if (!rendered_) render();
  if (!pixels_) return;
  const auto w = static_cast<float>(pixels_->width), h = static_cast<float>(pixels_->height);
  renderer.drawQuad(renderer.texture(pixels_), toWorld, {0, size_.height - h, w, h}, {0, 0, 1, 1}, tint);
}

}  // namespace eng
