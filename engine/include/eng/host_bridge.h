#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace eng {

// The host's activity class, in the slash-separated form the JNI lookup takes. The one place it is named.
inline constexpr const char* kHostActivityClass = "org/glimbery/host/GameActivity";

// A call of a static host method, looked up by class, name and JNI signature ("(Ljava/lang/String;)V").
struct HostCall {
  std::string className;
  std::string method;
  std::string signature;
  std::optional<std::string> argument;  // the one string argument, when the signature takes one
};

// Requests from the library to the host (Android through JNI, the desktop, tests).
class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // False when the host has no such method; the call is then skipped, which is not an error.
  virtual bool callStatic(const HostCall& call) = 0;
};

// The desktop host: there is nothing to call, so each request is logged and reported as found.
class LoggingHostBridge : public HostBridge {
 public:
  bool callStatic(const HostCall& call) override;
};

// The test host: only the methods it was told about exist. Every request is recorded, found or not.
class RecordingHostBridge : public HostBridge {
 public:
  struct Request {
    HostCall call;
    bool found;
  };

  void provide(const std::string& className, const std::string& method, const std::string& signature);
  bool callStatic(const HostCall& call) override;

  const std::vector<Request>& requests() const { return requests_; }
  // The requests of one method name, found or not, in order.
  std::vector<HostCall> requestsOf(const std::string& method) const;
  void clearRequests() { requests_.clear(); }

 private:
  std::set<std::tuple<std::string, std::string, std::string>> methods_;
  std::vector<Request> requests_;
};

// Host callbacks into the library arrive on host threads. They wait here and run on the engine thread at the
// start of the next tick, so game code never runs on two threads. Posting is safe from any thread, at any
// time, even before the engine exists.
void postFromHost(std::function<void()> callback);
// Runs what was posted before the call, in posting order; what those callbacks post waits for the next run.
void runHostCallbacks();
// Drops what is waiting, unrun (the engine is ending).
void discardHostCallbacks();

}  // namespace eng
