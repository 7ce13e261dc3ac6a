/*
 * Turns script text into numbered steps, one for each line that holds any words. parse() splits
 * the text into lines and words and hands each word list to a fresh LineParser, whose command()
 * picks the branch for the verb and checks the arguments from left to right. The helpers answer an
 * empty optional and leave the reason in error, so a line that gives no command always has a text
 * to report. The first bad line ends the parse, and the steps before it stay in the result.
 */
#include "input_script.h"

#include <sstream>
#include <string_view>

#include "number_text.h"

namespace script {

namespace {

// Splits on blanks; a '#' starts a comment.
std::vector<std::string> words(const std::string& line) {
  // Without a '#' find gives npos and the whole line is kept. A '#' in the middle of a word cuts
  // there too: "shot a#b" reads as "shot a".
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The verb is w[0] and the arguments start at 1, so the list must not be empty. It is held by
// reference and has to outlive the parser.
struct LineParser {
  const std::vector<std::string>& w;
  std::string error;

  // Has to pass before an argument is read, because the helpers below index w without a bounds
  // check.
  bool arity(size_t n) {
    if (w.size() == n + 1) return true;
    error = w[0] + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
    return false;
  }
  std::optional<double> num(size_t i) {
    auto v = finiteNumber(w[i]);
    if (!v) error = "\"" + w[i] + "\" is not a number";
    return v;
  }
  std::optional<double> duration(size_t i) {
    auto v = num(i);
    if (v && *v < 0) {
      error = "a time cannot be negative";
      return std::nullopt;
    }
    if (v && *v > kMaxSeconds) {
      error = "a time is at most " + std::to_string(kMaxSeconds) + " seconds (one day)";
      return std::nullopt;
    }
    return v;
  }
  // The sign comes off first, since unsignedNumber takes digits only, and the size is then held to
  // the range of an int: "-2147483648" passes with the limit 2^31, while "2147483648" fails
  // against 2^31 - 1. A lone "-" leaves no digits and is refused.
  std::optional<int> integer(size_t i) {
    const std::string& word = w[i];
    const bool negative = !word.empty() && word[0] == '-';
    const std::optional<uint64_t> digits = unsignedNumber(negative ? word.substr(1) : word);
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (!digits || *digits > limit) {
      error = "\"" + word + "\" is not an integer, true or false";
      return std::nullopt;
    }
    // The negation is done in 64 bits because 2^31 itself does not fit an int, though its negative
    // does.
    return static_cast<int>(negative ? -static_cast<int64_t>(*digits) : static_cast<int64_t>(*digits));
  }
  std::optional<eng::Vec2> point(size_t i) {
    auto x = num(i);
    // y is tried only when x was a number, so error names the first bad word of the pair.
    auto y = x ? num(i + 1) : std::nullopt;
    if (!y) return std::nullopt;
    return eng::Vec2(static_cast<float>(*x), static_cast<float>(*y));
  }

  std::optional<Command> command() {
    const std::string& verb = w[0];
    if (verb == "wait") {
      if (!arity(1)) return std::nullopt;
      if (auto s = duration(1)) return Wait{*s};
    } else if (verb == "tap") {
      if (!arity(2)) return std::nullopt;
      if (auto p = point(1)) return Tap{*p};
    } else if (verb == "drag") {
      if (!arity(5)) return std::nullopt;
      auto from = point(1);
      auto to = from ? point(3) : std::nullopt;
      auto s = to ? duration(5) : std::nullopt;
      if (s) return Drag{*from, *to, *s};
    } else if (verb == "back") {
      if (arity(0)) return Back{};
    } else if (verb == "shot") {
      if (!arity(1)) return std::nullopt;
      // The shot lands in the shots folder and nowhere else, under the name the script gave.
      if (w[1].find_first_of(std::string("/\\\0", 3)) != std::string::npos || w[1][0] == '.') {
        error = "a shot name is a plain file name";
        return std::nullopt;
      }
      return Shot{w[1]};
    } else if (verb == "expect-scene") {
      if (arity(1)) return ExpectScene{w[1]};
    } else if (verb == "expect-setting") {
      if (!arity(2)) return std::nullopt;
      if (w[2] == "true" || w[2] == "false") return ExpectSetting{w[1], w[2] == "true", 0};
      if (auto n = integer(2)) return ExpectSetting{w[1], std::nullopt, *n};
    } else {
      error = "unknown command \"" + verb + "\"";
    }
    // Whichever check failed on the way here has already set error.
    return std::nullopt;
  }
};

}  // namespace

Parsed parse(const std::string& text) {
  Parsed out;
  // A byte-order mark is how some editors start a UTF-8 file; it is no part of the first line.
  const std::string_view bom = "\xEF\xBB\xBF";
  std::istringstream in(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
  std::string line;
  // n counts blank and comment lines as well, so that it matches the line number in an editor. A
  // carriage return left at the end of a line is a blank to words().
  for (int n = 1; std::getline(in, line); ++n) {
    auto w = words(line);
    if (w.empty()) continue;
    LineParser p{w, {}};
    if (auto c = p.command()) {
      out.steps.push_back({n, *c});
    } else {
      out.error = ParseError{n, p.error};
      break;
    }
  }
  return out;
}

}  // namespace script
