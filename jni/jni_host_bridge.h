#pragma once

#include <jni.h>

#include "eng/host_bridge.h"

// Calls static methods of the host's Java classes. A class or method the host lacks is skipped silently
// (the pending Java exception is cleared), which the caller sees as "not found".
class JniHostBridge : public eng::HostBridge {
 public:
  explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}
  bool callStatic(const eng::HostCall& call) override;

 private:
  JNIEnv* env() const;
  JavaVM* vm_;
};
