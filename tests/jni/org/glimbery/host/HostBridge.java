package org.glimbery.host;

// The host's bridge class: a static method the library calls and the callbacks the host makes into it.
public final class HostBridge {
  public static void SaveImageAndroidJNI(String image) { HostTest.record("SaveImageAndroidJNI " + image); }

  public native void isAdColonyAdAvailable();
  public native void AdColonyVideoShown();
  public native void saveShareCallback();
  public native void ScaleMyView();
}
