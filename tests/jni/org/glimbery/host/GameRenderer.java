package org.glimbery.host;

// The renderer's native entries, as the Android host calls them.
public final class GameRenderer {
  public static native void nativeInit(int width, int height);
  public static native void nativeRender();
  public static native void nativeOnPause();
  public static native void nativeOnResume();
  public static native void nativeTouch(int phase, int id, float x, float y);
  public static native void nativeBackKey();

  private GameRenderer() {}
}
