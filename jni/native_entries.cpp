// The entry points the Android host calls. The renderer's entries run on the engine's thread; the host
// bridge's callbacks may come from any thread and are queued onto the engine's.
#include <jni.h>

#include <memory>

#include "eng/director.h"
#include "eng/host_bridge.h"
#include "eng/notifications.h"
#include "frame/game_app.h"
#include "frame/host_callbacks.h"
#include "jni_host_bridge.h"

namespace {

JavaVM* gVm = nullptr;
std::unique_ptr<GameApp> gApp;

constexpr const char* kForegroundEvent = "event_come_to_foreground";

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  gVm = vm;
  return JNI_VERSION_1_4;
}

// Each time the host creates its drawing surface. The first call starts the game; a later one (the
// surface was lost and made again) only tells the game that it is back.
JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  eng::Director& director = eng::director();
  if (gApp) {
    director.notifications().post(kForegroundEvent);
    return;
  }
  director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  if (gVm) director.setHostBridge(std::make_unique<JniHostBridge>(gVm));
  gApp = std::make_unique<GameApp>();
  gApp->run();
}

JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeRender(JNIEnv*, jclass) {
  if (gApp) eng::director().tick();
}

JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
  if (gApp) gApp->enterBackground();
}

JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
  if (gApp) gApp->enterForeground();
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; x, y in surface pixels from the top left.
JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                       jfloat y) {
  if (!gApp || phase < 0 || phase > 3) return;
  eng::director().queueTouch(static_cast<eng::TouchPhase>(phase), id, {x, y});
}

JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeBackKey(JNIEnv*, jclass) {
  if (gApp) eng::director().queueBackKey();
}

JNIEXPORT void JNICALL Java_org_glimbery_host_HostBridge_isAdColonyAdAvailable(JNIEnv*, jobject) {
  eng::postFromHost(host_callbacks::videoAdAvailable);
}

JNIEXPORT void JNICALL Java_org_glimbery_host_HostBridge_AdColonyVideoShown(JNIEnv*, jobject) {
  eng::postFromHost(host_callbacks::videoAdShown);
}

JNIEXPORT void JNICALL Java_org_glimbery_host_HostBridge_saveShareCallback(JNIEnv*, jobject) {
  eng::postFromHost(host_callbacks::shareDone);
}

JNIEXPORT void JNICALL Java_org_glimbery_host_HostBridge_ScaleMyView(JNIEnv*, jobject) {}

}  // extern "C"
