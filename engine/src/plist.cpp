#include "eng/plist.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <pugixml.hpp>

#include "eng/director.h"
#include "eng/log.h"

namespace eng {

namespace {

std::string_view trimmed(std::string_view s) {
  const char* space = " \t\r\n";
  size_t first = s.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Every piece of character data of an element, so a comment or a CDATA section does not cut a text short.
std::string textOf(const pugi::xml_node& element) {
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}

// The whole text must be the number; from_chars takes no leading '+', which a plist writer may put.
template <class T>
std::optional<T> numberFrom(const std::string& text) {
  std::string_view s = trimmed(text);
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

bool named(const pugi::xml_node& node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// The value inside <plist>, or a dict or array standing at the top by itself.
pugi::xml_node topValue(const pugi::xml_document& doc) {
  pugi::xml_node root = doc.document_element();
  if (!named(root, "plist")) return named(root, "dict") || named(root, "array") ? root : pugi::xml_node();
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
    if (isElement(child)) return child;
  return {};
}

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

// Turns a parsed document into values. A number that does not fit its type, or text that is not a number,
// reads as a value of no type, so the caller's fallback applies.
class PlistReader {
 public:
  static Plist fromDocument(const pugi::xml_document& doc, const pugi::xml_parse_result& parsed,
                            const std::string& origin) {
    if (!parsed) return refuse(origin, parsed.description());
    pugi::xml_node top = topValue(doc);
    if (!top) return refuse(origin, "no property list inside");
    std::optional<Plist> value = read(top, 0);
    if (!value) return refuse(origin, "nested too deeply");
    return *value;
  }

  static Plist refuse(const std::string& origin, const char* why) {
    log(LogLevel::Warning, "property list %s cannot be read: %s", origin.c_str(), why);
    return Plist::emptyDict();
  }

 private:
  static std::optional<Plist> read(const pugi::xml_node& element, int depth) {
    if (named(element, "dict")) return readDict(element, depth);
    if (named(element, "array")) return readArray(element, depth);
    if (named(element, "string") || named(element, "date") || named(element, "data")) return Plist(textOf(element));
    if (named(element, "true")) return Plist(true);
    if (named(element, "false")) return Plist(false);
    if (named(element, "integer")) return scalar(numberFrom<int64_t>(textOf(element)));
    if (named(element, "real")) {
      std::optional<double> real = numberFrom<double>(textOf(element));
      return scalar(real && std::isfinite(*real) ? real : std::nullopt);
    }
    return Plist();
  }

  template <class T>
  static Plist scalar(const std::optional<T>& v) {
    return v ? Plist(*v) : Plist();
  }

  // Unknown elements stay in place as values of no type, so the indices of the others hold.
  static std::optional<Plist> readArray(const pugi::xml_node& element, int depth) {
    if (depth >= Plist::kMaxDepth) return std::nullopt;
    auto array = std::make_shared<Plist::Array>();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (!isElement(child)) continue;
      std::optional<Plist> value = read(child, depth + 1);
      if (!value) return std::nullopt;
      array->push_back(std::move(*value));
    }
    return Plist(std::shared_ptr<const Plist::Array>(std::move(array)));
  }

  // A key pairs with the element after it; a key with no value is dropped and a later duplicate wins.
  static std::optional<Plist> readDict(const pugi::xml_node& element, int depth) {
    if (depth >= Plist::kMaxDepth) return std::nullopt;
    auto dict = std::make_shared<Plist::Dict>();
    std::optional<std::string> key;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (!isElement(child)) continue;
      if (named(child, "key")) {
        key = textOf(child);
        continue;
      }
      std::optional<Plist> value = read(child, depth + 1);
      if (!value) return std::nullopt;
      if (key) dict->insert_or_assign(std::move(*key), std::move(*value));
      key.reset();
    }
    return Plist(std::shared_ptr<const Plist::Dict>(std::move(dict)));
  }
};

namespace {

const Plist& noValue() {
  static const Plist value;
  return value;
}

}  // namespace

Plist Plist::emptyDict() { return Plist(std::make_shared<const Dict>()); }

Plist Plist::fromString(std::string_view xml) {
  pugi::xml_document doc;
  return PlistReader::fromDocument(doc, doc.load_buffer(xml.data(), xml.size(), kParseOptions), "text");
}

Plist Plist::fromFile(const std::string& path) {
  const std::string origin = "\"" + path + "\"";
  // The XML reader takes a folder's reported length at its word and asks for an impossible buffer.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return PlistReader::refuse(origin, "no such file");
  pugi::xml_document doc;
  return PlistReader::fromDocument(doc, doc.load_file(path.c_str(), kParseOptions), origin);
}

Plist Plist::fromAsset(const std::string& name) {
  std::optional<std::string> path = director().assets().fullPath(name);
  if (!path) return PlistReader::refuse("\"" + name + "\"", "not a safe asset name");
  return fromFile(*path);
}

const Plist::Dict& Plist::asDict() const {
  static const Dict empty;
  auto* dict = std::get_if<std::shared_ptr<const Dict>>(&value_);
  return dict ? **dict : empty;
}

const Plist::Array& Plist::asArray() const {
  static const Array empty;
  auto* array = std::get_if<std::shared_ptr<const Array>>(&value_);
  return array ? **array : empty;
}

size_t Plist::size() const { return isDict() ? asDict().size() : asArray().size(); }

std::string Plist::asString(const std::string& fallback) const {
  auto* s = std::get_if<std::string>(&value_);
  return s ? *s : fallback;
}

bool Plist::asBool(bool fallback) const {
  auto* b = std::get_if<bool>(&value_);
  return b ? *b : fallback;
}

double Plist::asNumber(double fallback) const {
  if (auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
  if (auto* r = std::get_if<double>(&value_)) return *r;
  return fallback;
}

int64_t Plist::asInteger(int64_t fallback) const {
  if (auto* i = std::get_if<int64_t>(&value_)) return *i;
  auto* r = std::get_if<double>(&value_);
  if (!r) return fallback;
  // 2^63 is exact as a double; anything at or past it would overflow the conversion.
  constexpr double kLimit = 9223372036854775808.0;
  if (*r >= kLimit) return std::numeric_limits<int64_t>::max();
  if (*r <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(*r);
}

bool Plist::contains(std::string_view key) const { return asDict().count(key) > 0; }

const Plist& Plist::operator[](std::string_view key) const {
  const Dict& dict = asDict();
  auto it = dict.find(key);
  return it == dict.end() ? noValue() : it->second;
}

const Plist& Plist::operator[](size_t index) const {
  const Array& array = asArray();
  return index < array.size() ? array[index] : noValue();
}

}  // namespace eng
