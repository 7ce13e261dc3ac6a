#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// A value read from an XML property list: a dictionary, an array or a scalar. Reading never throws: a missing
// key, an index past the end or a value of another type gives the fallback the caller names. Dates and data
// are kept as their text. Copies share their contents.
class Plist {
 public:
  enum class Type { None, Boolean, Integer, Real, String, Array, Dict };
  using Array = std::vector<Plist>;
  using Dict = std::map<std::string, Plist, std::less<>>;

  // More dictionaries and arrays inside one another than this is taken as hostile: the whole list is refused.
  static constexpr int kMaxDepth = 256;

  // A file or text that cannot be read as a property list gives an empty dictionary and one log line.
  static Plist fromString(std::string_view xml);
  static Plist fromFile(const std::string& path);
  // An asset name is looked up in the asset folder; a name that would leave it is refused.
  static Plist fromAsset(const std::string& name);

  // A value of no type: what lookups that find nothing return.
  Plist() = default;

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isDict() const { return type() == Type::Dict; }
  bool isArray() const { return type() == Type::Array; }

  // An empty container when the value is not one.
  const Dict& asDict() const;
  const Array& asArray() const;
  // Elements of an array or entries of a dictionary; 0 for anything else.
  size_t size() const;

  std::string asString(const std::string& fallback = "") const;
  bool asBool(bool fallback = false) const;
  // Integers and reals both read as numbers; a real read as an integer is truncated (and saturated).
  double asNumber(double fallback = 0) const;
  int64_t asInteger(int64_t fallback = 0) const;

  bool contains(std::string_view key) const;
  // A value of no type when this is not a dictionary or has no such key.
  const Plist& operator[](std::string_view key) const;
  // A value of no type when this is not an array or the index is past its end.
  const Plist& operator[](size_t index) const;

 private:
  friend class PlistReader;
  using Value = std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const Array>,
                             std::shared_ptr<const Dict>>;
  explicit Plist(Value v) : value_(std::move(v)) {}
  static Plist emptyDict();

  Value value_;
};

}  // namespace eng
