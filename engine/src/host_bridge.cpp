#include "eng/host_bridge.h"

#include <mutex>

#include "eng/log.h"

namespace eng {

bool LoggingHostBridge::callStatic(const HostCall& call) {
  log(LogLevel::Info, "host: %s.%s %s%s%s", call.className.c_str(), call.method.c_str(), call.signature.c_str(),
      call.argument ? " " : "", call.argument ? call.argument->c_str() : "");
  return true;
}

void RecordingHostBridge::provide(const std::string& className, const std::string& method,
                                  const std::string& signature) {
  methods_.emplace(className, method, signature);
}

bool RecordingHostBridge::callStatic(const HostCall& call) {
  bool found = methods_.count({call.className, call.method, call.signature}) > 0;
  requests_.push_back({call, found});
  return found;
}

std::vector<HostCall> RecordingHostBridge::requestsOf(const std::string& method) const {
  std::vector<HostCall> out;
  for (const Request& r : requests_)
    if (r.call.method == method) out.push_back(r.call);
  return out;
}

namespace {

// The one lock in the engine: host threads post, the engine thread takes.
struct HostCallbackQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
};

// Never destroyed: a host thread may still post while the process exits.
HostCallbackQueue& queue() {
  static auto* q = new HostCallbackQueue;
  return *q;
}

std::vector<std::function<void()>> takeWaiting() {
  std::vector<std::function<void()>> taken;
  std::lock_guard<std::mutex> lock(queue().mutex);
  taken.swap(queue().waiting);
  return taken;
}

}  // namespace

void postFromHost(std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard<std::mutex> lock(queue().mutex);
  queue().waiting.push_back(std::move(callback));
}

// The callbacks run outside the lock, so one may post again without waiting on itself.
void runHostCallbacks() {
  for (auto& callback : takeWaiting()) callback();
}

void discardHostCallbacks() { takeWaiting(); }

}  // namespace eng
