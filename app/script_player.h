#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/touch.h"
#include "input_script.h"

namespace runner {

// Plays input-script steps against whatever scene the director runs, one tick at a time, so the window's
// wall-clock loop and the headless loop drive it alike. Before each tick it runs the steps that take no
// game time (shots, checks) and queues the input of that tick:
//   wait S      the next ticksFor(S) ticks pass
//   tap P       press at P, one tick, release, one tick
//   drag A B S  press at A, one tick, then a move each tick over S (at least one), release at B, one tick
//   back        the back key, one tick
// Each tap and drag is a new touch id, counting from 1. Points are design units.
class ScriptPlayer {
 public:
  enum class State { Tick, Finished, Failed };

  ScriptPlayer(std::vector<script::Step> steps, std::string shotsFolder);

  State beforeTick();
  // Why the script failed, with its line; empty while it has not.
  const std::string& failure() const { return failure_; }
  // The line of the step in progress; 0 before the first and after the last.
  int currentLine() const;

 private:
  // Each answers whether the step needs the coming tick, given the ticks it has had so far.
  bool play(const script::Wait& wait);
  bool play(const script::Tap& tap);
  bool play(const script::Drag& drag);
  bool play(const script::Back& back);
  bool play(const script::Shot& shot);
  bool play(const script::ExpectScene& expect);
  bool play(const script::ExpectSetting& expect);
  void fail(const std::string& reason);
  void touch(eng::TouchPhase phase, eng::Vec2 design);

  std::vector<script::Step> steps_;
  std::string shots_;
  size_t next_ = 0;
  int64_t ticksInStep_ = 0;
  int touchId_ = 0;
  std::string failure_;
};

}  // namespace runner
