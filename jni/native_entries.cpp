// The entry points the Android host calls. The renderer's entries run on the engine's thread; the host
// bridge's callbacks may come from any thread and are queued onto the engine's.
#include <jni.h>

#include <memory>
#include <optional>

#include "eng/director.h"
#include "eng/host_bridge.h"
#include "eng/log.h"
#include "eng/notifications.h"
#include "eng/random.h"
#include "eng/sdl_renderer.h"
#include "frame/game_app.h"
#include "frame/host_callbacks.h"
#include "jni_host_bridge.h"

namespace {

JavaVM* gVm = nullptr;
std::unique_ptr<GameApp> gApp;
// The host's surface in pixels, as the last init gave it, and the frames drawn at that size.
int gSurfaceWidth = 0, gSurfaceHeight = 0;
std::unique_ptr<eng::SdlRenderer> gFrame;
// The seed the host asked for before the launch; without one each launch draws from the clock.
std::optional<uint64_t> gSeed;

constexpr const char* kForegroundEvent = "event_come_to_foreground";

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  gVm = vm;
  return JNI_VERSION_1_4;
}

// Repeats a run: the launch that follows draws from this seed. Ignored once the game runs.
JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeSeed(JNIEnv*, jclass, jlong seed) {
  if (gApp) {
    eng::log(eng::LogLevel::Warning, "seed: the game already runs; seed %lld is ignored", static_cast<long long>(seed));
    return;
  }
  gSeed = static_cast<uint64_t>(seed);
}

// Each time the host creates its drawing surface. The first call starts the game; a later one (the
// surface was lost and made again) only tells the game that it is back. The surface may come back at
// another size (a turned device); frames follow it.
JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  eng::Director& director = eng::director();
  if (width > 0 && height > 0) {
    gSurfaceWidth = width, gSurfaceHeight = height;
    director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  } else {
    eng::log(eng::LogLevel::Error, "surface: %dx%d is no size; keeping %dx%d", width, height, gSurfaceWidth,
             gSurfaceHeight);
  }
  if (gApp) {
    director.notifications().post(kForegroundEvent);
    return;
  }
  if (gVm) director.setHostBridge(std::make_unique<JniHostBridge>(gVm));
  const uint64_t seed = gSeed ? *gSeed : eng::clockSeed();
  director.random().reseed(seed);
  eng::log(eng::LogLevel::Info, "seed %llu", static_cast<unsigned long long>(seed));
  gApp = std::make_unique<GameApp>();
  gApp->run();
}

JNIEXPORT void JNICALL Java_org_glimbery_host_GameRenderer_nativeRender(JNIEnv*, jclass) {
  if (gApp) eng::director().tick();
}

// Draws the current frame into `pixels`: a direct ByteBuffer of the surface's width x height RGBA pixels,
// rows from the top. False, with a log line and nothing written, for any other buffer.
JNIEXPORT jboolean JNICALL Java_org_glimbery_host_GameRenderer_nativeDrawFrame(JNIEnv* env, jclass, jobject pixels) {
  if (!gApp || gSurfaceWidth <= 0) {
    eng::log(eng::LogLevel::Error, "frame: refused, there is no surface yet (nativeInit comes first)");
    return JNI_FALSE;
  }
  void* address = pixels ? env->GetDirectBufferAddress(pixels) : nullptr;
  if (!address) {
    eng::log(eng::LogLevel::Error, "frame: refused, the pixels are not in a direct ByteBuffer");
    return JNI_FALSE;
  }
  const jlong bytes = env->GetDirectBufferCapacity(pixels);
  const jlong needed = static_cast<jlong>(gSurfaceWidth) * gSurfaceHeight * 4;
  if (bytes != needed) {
    eng::log(eng::LogLevel::Error, "frame: refused, the buffer holds %lld bytes; %dx%d RGBA pixels are %lld",
             static_cast<long long>(bytes), gSurfaceWidth, gSurfaceHeight, static_cast<long long>(needed));
    return JNI_FALSE;
  }
  const eng::Size size(static_cast<float>(gSurfaceWidth), static_cast<float>(gSurfaceHeight));
  if (!gFrame) gFrame = eng::SdlRenderer::createOffscreen(size);
  if (!gFrame || !gFrame->resize(size)) return JNI_FALSE;  // logged
  gFrame->clear({0, 0, 0, 255});
  gFrame->drawFrame();
  gFrame->copyRgba(static_cast<uint8_t*>(address));
  return JNI_TRUE;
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
