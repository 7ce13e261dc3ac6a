#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "script_player.h"

namespace runner {

// One run's course: the script, if any, and the game time after which the run stops. Asked before every
// tick by the window loop or the headless loop.
class Session {
 public:
  Session(std::optional<ScriptPlayer> script, std::optional<int64_t> tickLimit);

  // False once the run is over: the script ended or failed, or the ticks ran out.
  bool beforeTick();
  int64_t ticksRun() const { return ticks_; }
  // Empty unless the script failed.
  std::string failure() const { return script_ ? script_->failure() : std::string(); }

 private:
  std::optional<ScriptPlayer> script_;
  std::optional<int64_t> limit_;
  int64_t ticks_ = 0;
};

// Ticks the director as fast as the machine allows until the session is over.
void runHeadless(Session& session);

}  // namespace runner
