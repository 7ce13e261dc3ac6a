package org.glimbery.host;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import javax.imageio.ImageIO;

// Plays the Android host: loads the library, starts it on a 1024 x 768 surface, runs frames and draws them,
// makes the host's callbacks and checks what the library did. Exits non-zero on the first failed check.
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

  // A buffer of `bytes` filled with a mark, so that any write shows.
  private static ByteBuffer marked(int bytes, boolean direct) {
    ByteBuffer b = direct ? ByteBuffer.allocateDirect(bytes) : ByteBuffer.allocate(bytes);
    while (b.hasRemaining()) b.put((byte) 0x5A);
    return b.rewind();
  }

  private static boolean untouched(ByteBuffer b) {
    for (int i = 0; i < b.capacity(); ++i)
      if (b.get(i) != 0x5A) return false;
    return true;
  }

  // Buffers the library must refuse without writing to them, for a surface of width x height.
  private static void checkRefused(int width, int height) {
    int bytes = width * height * 4;
    List<ByteBuffer> wrong = Arrays.asList(marked(bytes, false), marked(bytes - 4, true), marked(bytes + 4, true));
    for (ByteBuffer b : wrong) {
      check(!GameRenderer.nativeDrawFrame(b), "a " + (b.isDirect() ? "direct" : "heap") + " buffer of "
          + b.capacity() + " bytes was refused for " + width + "x" + height);
      check(untouched(b), "a refused buffer of " + b.capacity() + " bytes kept its bytes");
    }
    check(!GameRenderer.nativeDrawFrame(null), "no buffer was refused");
  }

  // The frame drawn through the library is the runner's headless screenshot of the same seed and moment:
  // every sampled pixel the same, and enough different colours that a blank frame cannot pass.
  private static void checkFrameIsTheShot(FrameBuffer frame, String shotFile) throws Exception {
    BufferedImage shot = ImageIO.read(new File(shotFile));
    check(shot != null && shot.getWidth() == 1024 && shot.getHeight() == 768, "the runner's shot is 1024x768");
    Set<Integer> colours = new HashSet<>();
    int samples = 0;
    for (int y = 5; y < 768; y += 16)
      for (int x = 3; x < 1024; x += 16) {
        int want = shot.getRGB(x, y), got = frame.argbAt(x, y);
        check(want >>> 24 == 0xFF, "the title covers the screen at " + x + "," + y);
        check(got == want, String.format("pixel %d,%d is %08x as in the shot, not %08x", x, y, want, got));
        colours.add(got);
        ++samples;
      }
    check(samples > 2000 && colours.size() >= 8, "the title shows many colours, not " + colours.size());
  }

  public static void main(String[] args) throws Exception {
    System.load(args[0]);
    Path data = Path.of(args[1]);
    boolean bareHost = args[2].equals("bare");
    String titleShot = args[3];

    FrameBuffer frame = new FrameBuffer(1024, 768);
    check(!frame.draw(), "no frame is drawn before the surface exists");
    GameRenderer.nativeSeed(1);  // the runner's shot of the title is taken with seed 1
    GameRenderer.nativeInit(1024, 768);
    frames(60);
    check(frame.draw(), "the frame was drawn");
    checkFrameIsTheShot(frame, titleShot);
    checkRefused(1024, 768);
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

    // The surface made again at another size: frames follow it.
    GameRenderer.nativeInit(512, 384);
    FrameBuffer small = new FrameBuffer(512, 384);
    check(small.draw(), "a frame of the new surface's size was drawn");
    check(!frame.draw(), "the old surface's buffer was refused");
    int opaque = 0;
    for (int y = 0; y < 384; y += 8)
      for (int x = 0; x < 512; x += 8) opaque += small.argbAt(x, y) >>> 24 == 0xFF ? 1 : 0;
    check(opaque == 64 * 48, "the smaller frame is drawn over all of it");
    GameRenderer.nativeInit(0, 384);
    check(small.draw(), "a surface of no size keeps the frames at the last size");
    System.out.println("host calls: " + calls);
    System.out.println("OK");
  }

  private HostTest() {}
}
