package org.glimbery.host;

import java.nio.ByteBuffer;

// The library's native entries, as the Android host calls them, all from the thread that shows the frames.
public final class GameRenderer {
  // Before the first nativeInit: that launch draws from this seed (a repeatable run); without it each
  // launch draws from the clock.
  public static native void nativeSeed(long seed);
  public static native void nativeInit(int width, int height);
  public static native void nativeRender();
  // Draws the current frame into a direct buffer of the surface's width x height RGBA pixels; false (and
  // nothing written) for any other buffer.
  public static native boolean nativeDrawFrame(ByteBuffer pixels);
  public static native void nativeOnPause();
  public static native void nativeOnResume();
  public static native void nativeTouch(int phase, int id, float x, float y);
  public static native void nativeBackKey();

  private GameRenderer() {}
}
