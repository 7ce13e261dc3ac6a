/*
 * Decodes UTF-8 and breaks text into lines by widths from a measuring callback. wrapLines splits
 * at newlines, wrapParagraph fills lines word by word, and fittingPrefix finds where to cut a word
 * that is too wide, stepping with codePointAt so that a cut does not split a valid character.
 */
#include "text_layout.h"

namespace eng {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The code point that starts at `at`, and where the next one starts.
uint32_t codePointAt(const std::string& text, size_t at, size_t& next) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Preset for the malformed cases: one byte is consumed, so decoding resumes at the very next
  // byte.
  next = at + 1;
  if (lead < 0x80) return lead;
  int extra = 0;
  uint32_t cp = 0, minimum = 0;
  // 0xC0 and 0xC1 are left out, as they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  if (at + static_cast<size_t>(extra) >= text.size()) return kReplacement;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(at + static_cast<size_t>(i));
    if ((c & 0xC0) != 0x80) return kReplacement;
    // Six bits come from each continuation byte: E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    cp = cp << 6 | (c & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 decodes below 0x800), surrogates and values beyond Unicode.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  next = at + 1 + static_cast<size_t>(extra);
  return cp;
}

std::vector<std::string> wordsOf(const std::string& paragraph) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    if (end > start) words.push_back(paragraph.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The byte length of the longest prefix (at least one code point) no wider than maxWidth.
size_t fittingPrefix(const std::string& word, float maxWidth, const MeasureText& measure) {
  size_t next = 0;
  // The first code point is taken unmeasured, so the caller's loop removes something on each pass
  // and ends.
  codePointAt(word, 0, next);
  size_t fits = next;
  while (next < word.size()) {
    size_t after = next;
    codePointAt(word, next, after);
    if (measure(word.substr(0, after)) > maxWidth) break;
    fits = next = after;
  }
  return fits;
}

void wrapParagraph(const std::string& paragraph, float maxWidth, const MeasureText& measure, LongWords longWords,
                   std::vector<std::string>& lines) {
  // A paragraph that fits keeps its spaces as they are; a wrapped one loses leading, trailing and
  // repeated spaces.
  if (measure(paragraph) <= maxWidth) {
    lines.push_back(paragraph);
    return;
  }
  std::string line;
  for (const std::string& word : wordsOf(paragraph)) {
    std::string candidate = line.empty() ? word : line + ' ' + word;
    if (measure(candidate) <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line = word;
    while (longWords == LongWords::Break && measure(line) > maxWidth) {
      const size_t cut = fittingPrefix(line, maxWidth, measure);
      // A lone code point wider than the line cannot be cut further, so it stays whole.
      if (cut >= line.size()) break;
      lines.push_back(line.substr(0, cut));
      line.erase(0, cut);
    }
  }
  lines.push_back(line);
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t at = 0; at < text.size();) out.push_back(codePointAt(text, at, at));
  return out;
}

std::vector<std::string> wrapLines(const std::string& text, float maxWidth, const MeasureText& measure,
                                   LongWords longWords) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // Empty pieces count as lines: "a\n" gives "a" and "", and an empty text gives one empty line.
    const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (maxWidth > 0)
      wrapParagraph(paragraph, maxWidth, measure, longWords, lines);
    else
      lines.push_back(paragraph);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

float alignedX(TextAlignment alignment, float lineWidth, float rowWidth) {
  switch (alignment) {
    case TextAlignment::Left: return 0;
    case TextAlignment::Center: return (rowWidth - lineWidth) / 2;
    case TextAlignment::Right: return rowWidth - lineWidth;
  }
  return 0;
}

}  // namespace eng
