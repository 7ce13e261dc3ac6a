package org.glimbery.host;

// The host activity's static methods the library calls; this test host records them.
public final class GameActivity {
  public static void showInterstitialAd() { HostTest.record("showInterstitialAd"); }
  public static void openURL(String url) { HostTest.record("openURL " + url); }

  private GameActivity() {}
}
