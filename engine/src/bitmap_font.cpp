/*
 * Parses the text form of a bitmap font into glyphs, kerning pairs and page names. Each line is
 * split into a tag and its values, and the tag picks the reader that checks them and stores the
 * result in the font. The first bad line ends the parse with its number and reason. What depends
 * on several lines, such as glyphs naming listed pages, is checked after the last one.
 */
#include "eng/bitmap_font.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace eng {

namespace {

constexpr int kMaxPages = 256;
constexpr int kMaxCodePoint = 0x10FFFF;

// The first character fills the upper 32 bits, so the order counts: 65 then 86 has another key
// than 86 then 65.
uint64_t pairKey(uint32_t first, uint32_t second) { return uint64_t(first) << 32 | second; }

// One line: its tag and its key=value pairs (values may be quoted).
struct Line {
  std::string tag;
  std::unordered_map<std::string, std::string> values;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits page id=0 file="a b.png" into the tag page and the values 0 and a b.png. On failure the
// tag is already set, which lets the caller still decide by it.
bool splitLine(const std::string& text, Line& line, std::string& error) {
  size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && isBlank(text[at])) ++at;
  };
  // Reads up to a blank, the stop character or the end of the text, and may return an empty word.
  auto word = [&](auto stop) {
    const size_t start = at;
    while (at < text.size() && !isBlank(text[at]) && !stop(text[at])) ++at;
    return text.substr(start, at - start);
  };
  skipBlanks();
  line.tag = word([](char) { return false; });
  for (skipBlanks(); at < text.size(); skipBlanks()) {
    const std::string key = word([](char c) { return c == '='; });
    // No blank may stand before the equals sign: "id =3" is an error.
    if (key.empty() || at >= text.size() || text[at] != '=') {
      error = "expected key=value";
      return false;
    }
    ++at;
    if (at < text.size() && text[at] == '"') {
      // The next quote closes the value; there are no escapes.
      const size_t close = text.find('"', at + 1);
      if (close == std::string::npos) {
        error = "unterminated quote after \"" + key + "=\"";
        return false;
      }
      line.values[key] = text.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      // An unquoted value ends at a blank, so it may be empty or contain an equals sign. A
      // repeated key keeps its last value.
      line.values[key] = word([](char) { return false; });
    }
  }
  return true;
}

// Reads the named whole numbers of a line; an absent key keeps its default when it is optional.
class Fields {
 public:
  // Both are kept as references and must outlive this object.
  Fields(const Line& line, std::string& error) : line_(line), error_(error) {}

  bool read(const char* key, int& out, bool required = true) {
    const auto it = line_.values.find(key);
    if (it == line_.values.end()) {
      if (required) error_ = line_.tag + " needs \"" + key + "\"";
      // An absent optional key counts as success and leaves out untouched.
      return !required;
    }
    const std::string& v = it->second;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars stops at the first character that is not part of the number, so "12px" is caught
    // by the end test. A number too large for int is reported in ec.
    if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
      error_ = line_.tag + " \"" + key + "\" is not a whole number: \"" + v + "\"";
      return false;
    }
    return true;
  }
  bool inRange(const char* key, int value, int low, int high) {
    if (value >= low && value <= high) return true;
    error_ = line_.tag + " \"" + key + "\" is out of range: " + std::to_string(value);
    return false;
  }

 private:
  const Line& line_;
  std::string& error_;
};

bool readCommon(const Line& line, BitmapFont& font, std::string& error) {
  Fields f(line, error);
  // The chain stops at the first failure, so error describes that one and the later fields are not
  // read.
  return f.read("lineHeight", font.lineHeight) && f.inRange("lineHeight", font.lineHeight, 1, 1 << 16) &&
         f.read("base", font.base, false);
}

bool readPage(const Line& line, BitmapFont& font, std::string& error) {
  Fields f(line, error);
  int id = 0;
  if (!f.read("id", id) || !f.inRange("id", id, 0, kMaxPages - 1)) return false;
  const auto file = line.values.find("file");
  if (file == line.values.end() || file->second.empty()) {
    error = "page needs \"file\"";
    return false;
  }
  // Pages may come in any order. If page 2 comes first, 0 and 1 become empty names, which
  // checkComplete reports unless later lines fill them.
  if (font.pages.size() <= static_cast<size_t>(id)) font.pages.resize(static_cast<size_t>(id) + 1);
  font.pages[static_cast<size_t>(id)] = file->second;
  return true;
}

bool readChar(const Line& line, BitmapFont& font, std::string& error) {
  Fields f(line, error);
  int id = 0;
  BitmapGlyph g;
  const bool ok = f.read("id", id) && f.inRange("id", id, 0, kMaxCodePoint) && f.read("x", g.x) && f.read("y", g.y) &&
                  f.read("width", g.width) && f.inRange("width", g.width, 0, 1 << 16) && f.read("height", g.height) &&
                  f.inRange("height", g.height, 0, 1 << 16) && f.read("xoffset", g.xOffset) &&
                  f.read("yoffset", g.yOffset) && f.read("xadvance", g.xAdvance) && f.read("page", g.page, false) &&
                  f.inRange("page", g.page, 0, kMaxPages - 1);
  // Stored only when every field is good; a repeated id replaces the earlier glyph.
  if (ok) font.glyphs[static_cast<uint32_t>(id)] = g;
  return ok;
}

bool readKerning(const Line& line, BitmapFont& font, std::string& error) {
  Fields f(line, error);
  int first = 0, second = 0, amount = 0;
  const bool ok = f.read("first", first) && f.inRange("first", first, 0, kMaxCodePoint) && f.read("second", second) &&
                  f.inRange("second", second, 0, kMaxCodePoint) && f.read("amount", amount);
  if (ok) font.kerning[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] = amount;
  return ok;
}

// Runs after all lines are read, because a char line may come before the line of its page.
bool checkComplete(const BitmapFont& font, std::string& error) {
  if (font.lineHeight <= 0) {
    error = "no \"common\" line with a lineHeight";
    return false;
  }
  if (font.pages.empty()) {
    error = "no page";
    return false;
  }
  for (size_t id = 0; id < font.pages.size(); ++id) {
    if (!font.pages[id].empty()) continue;
    error = "page " + std::to_string(id) + " is not listed";
    return false;
  }
  for (const auto& [id, g] : font.glyphs) {
    // The cast relies on readChar having refused negative pages.
    if (static_cast<size_t>(g.page) < font.pages.size()) continue;
    error = "char " + std::to_string(id) + " is on page " + std::to_string(g.page) + ", which is not listed";
    return false;
  }
  return true;
}

}  // namespace

// The pointer leads into the map and holds only while the font lives and the glyph is not erased.
const BitmapGlyph* BitmapFont::glyph(uint32_t id) const {
  const auto it = glyphs.find(id);
  return it == glyphs.end() ? nullptr : &it->second;
}

int BitmapFont::kerningBetween(uint32_t first, uint32_t second) const {
  const auto it = kerning.find(pairKey(first, second));
  // A pair that is not listed needs no adjustment.
  return it == kerning.end() ? 0 : it->second;
}

std::optional<BitmapFont> parseBitmapFont(const std::string& text, std::string& error) {
  using Reader = bool (*)(const Line&, BitmapFont&, std::string&);
  static const std::unordered_map<std::string, Reader> readers = {
      {"common", readCommon}, {"page", readPage}, {"char", readChar}, {"kerning", readKerning}};
  BitmapFont font;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    Line line;
    std::string problem;
    const bool split = splitLine(raw, line, problem);
    const auto reader = readers.find(line.tag);
    // Unknown tags are skipped before the split result is looked at, so blank lines and malformed
    // lines of other kinds do no harm.
    if (reader == readers.end()) continue;
    if (!split || !reader->second(line, font, problem)) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
  }
  // These errors carry no line number, since they concern the font as a whole.
  if (!checkComplete(font, error)) return std::nullopt;
  return font;
}

}  // namespace eng
