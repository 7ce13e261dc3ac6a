#include "session.h"

#include "eng/director.h"
#include "eng/log.h"

namespace runner {

Session::Session(std::optional<ScriptPlayer> script, std::optional<int64_t> tickLimit)
    : script_(std::move(script)), limit_(tickLimit) {}

bool Session::beforeTick() {
  // The script goes first, so the shots and checks due at the very end of the time still run.
  if (script_ && script_->beforeTick() != ScriptPlayer::State::Tick) return false;
  if (limit_ && ticks_ >= *limit_) {
    if (script_)
      eng::log(eng::LogLevel::Info, "script: stopped at line %d after %g s of game time", script_->currentLine(),
               eng::secondsFor(ticks_));
    return false;
  }
  ++ticks_;
  return true;
}

void runHeadless(Session& session) {
  while (session.beforeTick()) eng::director().tick();
  eng::log(eng::LogLevel::Info, "headless: %g s of game time", eng::secondsFor(session.ticksRun()));
}

}  // namespace runner
