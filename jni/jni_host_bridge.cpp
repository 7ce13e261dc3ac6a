/*
 * Makes single calls into Java: callStatic gets the thread's environment from env, looks up class
 * and method, calls with no argument or one string, and drops any result.
 */
#include "jni_host_bridge.h"

#include "eng/log.h"

JNIEnv* JniHostBridge::env() const {
  JNIEnv* env = nullptr;
  // Succeeds for a thread already attached to the VM; another thread is attached first.
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
  return nullptr;
}

namespace {

// Clears what a failed lookup or call left pending; true when something was.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

bool returnsVoid(const std::string& signature) { return !signature.empty() && signature.back() == 'V'; }

}  // namespace

bool JniHostBridge::callStatic(const eng::HostCall& call) {
  JNIEnv* e = env();
  if (!e) return false;
  jclass cls = e->FindClass(call.className.c_str());
  if (!cls) {
    clearException(e);
    return false;
  }
  jmethodID method = e->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
  if (!method) {
    clearException(e);
    e->DeleteLocalRef(cls);
    return false;
  }
  jstring argument = call.argument ? e->NewStringUTF(call.argument->c_str()) : nullptr;
  if (returnsVoid(call.signature)) {
    if (argument)
      e->CallStaticVoidMethod(cls, method, argument);
    else
      e->CallStaticVoidMethod(cls, method);
  } else {
    jobject result =
        argument ? e->CallStaticObjectMethod(cls, method, argument) : e->CallStaticObjectMethod(cls, method);
    if (result) e->DeleteLocalRef(result);
  }
  // A pending exception must be cleared before further JNI calls are made. The result is still
  // true: the method was found, even if it threw.
  if (clearException(e))
    eng::log(eng::LogLevel::Warning, "host method %s.%s threw", call.className.c_str(), call.method.c_str());
  // A native thread that does not return to Java keeps its local references until it detaches, so
  // they are freed here.
  if (argument) e->DeleteLocalRef(argument);
  e->DeleteLocalRef(cls);
  return true;
}
