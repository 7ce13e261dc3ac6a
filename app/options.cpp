/*
 * Reads the command-line words from left to right into an Options value, and supplies the usage
 * text. One index runs through the words; value() also moves it, so an option and its value are
 * used up in a single pass of the loop in parseOptions(). A refusal stores its reason and stops
 * the walk, but what was set before it stays in the result, so error has to be looked at before
 * the options are used.
 */
#include "options.h"

#include <utility>

#include "number_text.h"

namespace runner {

namespace {

// Pairs each path option with the member it fills. option() both recognises and stores from this
// table, so a new row is enough to have a path parsed, though usage() lists its options
// separately.
const std::pair<const char*, std::string Options::*> kPathOptions[] = {
    {"--assets", &Options::assets},
    {"--data", &Options::data},
    {"--script", &Options::script},
    {"--shots", &Options::shots},
};

struct Parser {
  const std::vector<std::string>& args;
  size_t at = 0;
  ParsedOptions out;

  // Always false, so that option() can record a reason and stop the loop in one return.
  bool refuse(const std::string& reason) {
    out.error = reason;
    return false;
  }

  // The word after the option at `at`, which it consumes; nothing when the option is the last word.
  std::optional<std::string> value() {
    if (at + 1 >= args.size()) return std::nullopt;
    return args[++at];
  }

  bool option() {
    const std::string name = args[at];
    // The walk goes on after this, so a bad word later in the line is still refused.
    if (name == "--help" || name == "-h") {
      out.help = true;
      return true;
    }
    if (name == "--headless") {
      out.options.headless = true;
      return true;
    }
    bool known = name == "--seed" || name == "--seconds";
    for (const auto& path : kPathOptions) known = known || name == path.first;
    if (!known) return refuse("unknown option \"" + name + "\"");
    // The next word is taken whatever it looks like: "--data --headless" makes "--headless" the
    // data folder.
    const std::optional<std::string> text = value();
    if (!text) return refuse(name + " needs a value");
    if (name == "--seed") {
      out.options.seed = unsignedNumber(*text);
      // This tests whether there is a number, not its value, so "--seed 0" passes.
      return out.options.seed || refuse("--seed takes a whole number from 0, not \"" + *text + "\"");
    }
    if (name == "--seconds") {
      out.options.seconds = finiteNumber(*text);
      if (!out.options.seconds || *out.options.seconds < 0)
        return refuse("--seconds takes a number of seconds from 0, not \"" + *text + "\"");
      // The bound is inclusive: 86400 passes and 86400.5 is refused.
      return *out.options.seconds <= kMaxSeconds ||
             refuse("--seconds is at most " + std::to_string(kMaxSeconds) + " (one day), not \"" + *text + "\"");
    }
    // An empty assets, data or script stands for an option not given, so an explicit empty word
    // must not get that far.
    if (text->empty()) return refuse(name + " needs a folder or file name");
    for (const auto& path : kPathOptions)
      if (name == path.first) out.options.*path.second = *text;
    return true;
  }
};

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  Parser p{args, 0, {}};
  for (; p.at < args.size(); ++p.at)
    if (!p.option()) break;
  return p.out;
}

std::string usage(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "Plays Glimbery Sums in a window, or headless as fast as the machine allows.\n"
         "  --assets DIR    the asset folder (default: $GLIMBERY_ASSETS, else \"assets\" beside the program)\n"
         "  --data DIR      the folder for the saved progress (default: the per-user data folder)\n"
         "  --headless      no window: step game time as fast as possible\n"
         "  --script FILE   play an input script (wait, tap, drag, back, shot, expect-scene,\n"
         "                  expect-setting); its end ends the run\n"
         "  --shots DIR     where the script's shots go (default: ./shots)\n"
         "  --seed N        seed the game's chance, to repeat a run\n"
         "  --seconds S     stop after S seconds of game time, at most 86400 (headless without a script: 5)\n"
         "  --help          this text\n"
         "Exit codes: 0 done, 1 a script check or shot failed, 2 bad arguments or script, 3 no window here.\n";
}

}  // namespace runner
