package org.glimbery.host;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

// Plays the Android host: loads the library, starts it on a 1024 x 768 surface, runs frames, makes the
// host's callbacks and checks what the library did. Exits non-zero on the first failed check.
public final class HostTest {
  private static final List<String> calls = new ArrayList<>();
  private static final String AD_READY = "<bool key=\"isAdColonyAdAvailable\" value=\"true\"";
  private static final String AD_GONE = "<bool key=\"isAdColonyAdAvailable\" value=\"false\"";

  static void record(String call) { calls.add(call); }

  private static void check(boolean ok, String what) {
    if (!ok) {
      System.err.println("FAILED: " + what + " (host calls: " + calls + ")");
      System.exit(1);
    }
  }

  private static void frames(int n) {
    for (int i = 0; i < n; ++i) GameRenderer.nativeRender();
  }

  // A press and a release one frame apart, at a design point (origin lower left) of the 1024 x 768 surface.
  private static void tap(float x, float y) {
    GameRenderer.nativeTouch(0, 1, x, 768 - y);
    frames(1);
    GameRenderer.nativeTouch(2, 1, x, 768 - y);
    frames(1);
  }

  private static boolean called(String prefix) {
    return calls.stream().anyMatch(c -> c.startsWith(prefix));
  }

  private static String store(Path data) throws Exception {
    return Files.readString(data.resolve("glimbery-sums").resolve("UserDefault.xml"));
  }

  public static void main(String[] args) throws Exception {
    System.load(args[0]);
    Path data = Path.of(args[1]);
    boolean bareHost = args.length > 2 && args[2].equals("bare");

    GameRenderer.nativeInit(1024, 768);
    frames(60);
    GameRenderer.nativeOnPause();
    String first = store(data);
    check(first.contains("<bool key=\"First_Time\" value=\"true\""), "the launch prepared the store");

    // A re-created surface does not launch the game again.
    GameRenderer.nativeOnResume();
    GameRenderer.nativeInit(1024, 768);
    frames(10);

    HostBridge bridge = new HostBridge();
    bridge.isAdColonyAdAvailable();
    frames(1);
    GameRenderer.nativeOnPause();
    check(store(data).contains(AD_READY), "the ad callback stored its flag");

    bridge.AdColonyVideoShown();
    bridge.saveShareCallback();
    bridge.ScaleMyView();
    GameRenderer.nativeOnResume();
    frames(1);
    GameRenderer.nativeOnPause();
    check(store(data).contains(AD_GONE), "the shown callback cleared its flag");

    // The player's road: the title's store button, Play, the first game card, the mode menu.
    GameRenderer.nativeOnResume();
    frames(240);
    tap(665, 254);
    check(called("openURL market://") != bareHost, "the store button asked for the store link");
    tap(472, 255);
    frames(240);
    tap(512, 334);
    frames(150);
    check(called("showInterstitialAd") != bareHost, "the mode menu asked for an advertisement");

    // On into the first learning level: Learn, the help page's Play, level 1; then pause and Share.
    tap(365, 500);
    frames(120);
    tap(512, 140);
    frames(120);
    tap(300, 600);
    frames(420);
    tap(47, 727);
    frames(60);
    tap(511, 284);
    frames(10);
    check(calls.contains("SaveImageAndroidJNI Image_Save.png"), "Share handed the saved picture to the host");

    // Input the library must shrug off.
    GameRenderer.nativeTouch(7, 1, 512f, 384f);
    GameRenderer.nativeTouch(2, 99, 512f, 384f);
    GameRenderer.nativeBackKey();
    frames(5);
    System.out.println("host calls: " + calls);
    System.out.println("OK");
  }

  private HostTest() {}
}
