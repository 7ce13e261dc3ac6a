/*
 * Plays a list of steps by counting ticks. beforeTick() calls the play() overload for the current
 * step, and ticksInStep_, the ticks that step has had, tells the overload what input to queue and
 * whether it needs another tick. When it needs none, the loop goes on to the next step with the
 * count back at 0, so one call can finish a tap, run several checks and begin a drag.
 */
#include "script_player.h"

#include <algorithm>
#include <filesystem>

#include "eng/director.h"
#include "eng/log.h"
#include "eng/picture.h"
#include "screen_name.h"

namespace runner {

ScriptPlayer::ScriptPlayer(std::vector<script::Step> steps, std::string shotsFolder)
    : steps_(std::move(steps)), shots_(std::move(shotsFolder)) {}

ScriptPlayer::State ScriptPlayer::beforeTick() {
  while (failure_.empty() && next_ < steps_.size()) {
    const bool needsTick = std::visit([this](const auto& command) { return play(command); }, steps_[next_].command);
    if (needsTick) {
      // Counted before the tick takes place, so the next call finds 1 after the first tick.
      ++ticksInStep_;
      return State::Tick;
    }
    // next_ stays on the failed step. Later calls then skip the loop and answer Failed again
    // without playing anything.
    if (!failure_.empty()) break;
    ++next_;
    ticksInStep_ = 0;
  }
  return failure_.empty() ? State::Finished : State::Failed;
}

int ScriptPlayer::currentLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }

// Must run while next_ is still on the failing step, as the line number comes from there.
void ScriptPlayer::fail(const std::string& reason) {
  failure_ = reason + " (line " + std::to_string(currentLine()) + ")";
}

void ScriptPlayer::touch(eng::TouchPhase phase, eng::Vec2 design) {
  eng::Director& d = eng::director();
  d.queueTouch(phase, touchId_, d.designToWindow(design));
}

bool ScriptPlayer::play(const script::Wait& wait) { return ticksInStep_ < eng::ticksFor(wait.seconds); }

// Count 0 queues the press and count 1 the release; count 2 queues nothing and ends the step, so a
// tap takes two ticks.
bool ScriptPlayer::play(const script::Tap& tap) {
  if (ticksInStep_ == 0) {
    ++touchId_;
    touch(eng::TouchPhase::Began, tap.at);
  } else if (ticksInStep_ == 1) {
    touch(eng::TouchPhase::Ended, tap.at);
  }
  return ticksInStep_ < 2;
}

bool ScriptPlayer::play(const script::Drag& drag) {
  // With 4 moves, count 0 presses, counts 1 to 4 move to 1/4, 2/4, 3/4 and all of the way, count 5
  // releases and count 6 ends the step: six ticks in all. The minimum of 1 also keeps the division
  // below from dividing by zero.
  const int64_t moves = std::max<int64_t>(1, eng::ticksFor(drag.seconds));
  if (ticksInStep_ == 0) {
    // The id changes only at the press, so the moves and the release belong to the same touch.
    ++touchId_;
    touch(eng::TouchPhase::Began, drag.from);
  } else if (ticksInStep_ <= moves) {
    const float t = static_cast<float>(ticksInStep_) / static_cast<float>(moves);
    touch(eng::TouchPhase::Moved, drag.from + (drag.to - drag.from) * t);
  } else if (ticksInStep_ == moves + 1) {
    touch(eng::TouchPhase::Ended, drag.to);
  }
  return ticksInStep_ <= moves + 1;
}

bool ScriptPlayer::play(const script::Back&) {
  if (ticksInStep_ == 0) eng::director().queueBackKey();
  return ticksInStep_ < 1;
}

bool ScriptPlayer::play(const script::Shot& shot) {
  std::error_code error;
  // With an error_code this reports a failure instead of throwing, and a folder that is already
  // there is no error.
  std::filesystem::create_directories(shots_, error);
  if (error) {
    fail("shot " + shot.name + ": the folder \"" + shots_ + "\" cannot be made: " + error.message());
    return false;
  }
  const std::string path = (std::filesystem::path(shots_) / (shot.name + ".png")).string();
  if (eng::saveFrameAsPng(path))
    eng::log(eng::LogLevel::Info, "shot: %s", path.c_str());
  else
    fail("shot " + shot.name + ": \"" + path + "\" cannot be written");
  return false;
}

bool ScriptPlayer::play(const script::ExpectScene& expect) {
  const std::string running = runningScreenName();
  if (running != expect.name) fail("expect-scene: running screen is " + running + ", expected " + expect.name);
  return false;
}

bool ScriptPlayer::play(const script::ExpectSetting& expect) {
  // The flag decides whether the key is read as a bool or an int. Both sides become text, so one
  // comparison and one message serve both kinds.
  const eng::Settings& store = eng::director().settings();
  const std::string stored =
      expect.flag ? (store.getBool(expect.key) ? "true" : "false") : std::to_string(store.getInt(expect.key));
  const std::string wanted = expect.flag ? (*expect.flag ? "true" : "false") : std::to_string(expect.number);
  if (stored != wanted) fail("expect-setting: " + expect.key + " is " + stored + ", expected " + wanted);
  return false;
}

}  // namespace runner
