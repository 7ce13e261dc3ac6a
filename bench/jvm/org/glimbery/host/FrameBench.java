package org.glimbery.host;

import java.util.Arrays;

// Times nativeDrawFrame as the Android host calls it through FrameBuffer.draw(): the title of a 1024 x 768
// surface one second after the start, drawn and copied into the direct buffer, once a call.
// usage: FrameBench LIBRARY CALLS
public final class FrameBench {
  public static void main(String[] args) {
    System.load(args[0]);
    int calls = Integer.parseInt(args[1]);
    FrameBuffer frame = new FrameBuffer(1024, 768);
    GameRenderer.nativeSeed(1);
    GameRenderer.nativeInit(1024, 768);
    for (int i = 0; i < 60; ++i) GameRenderer.nativeRender();
    for (int i = 0; i < 100; ++i) frame.draw();  // the JIT and the caches settle
    long[] nanos = new long[calls];
    for (int i = 0; i < calls; ++i) {
      long start = System.nanoTime();
      if (!frame.draw()) {
        System.err.println("FrameBench: the frame was refused");
        System.exit(1);
      }
      nanos[i] = System.nanoTime() - start;
    }
    Arrays.sort(nanos);
    System.out.printf("nativeDrawFrame: median %.3f ms (%.3f to %.3f for the middle 80%% of %d calls)%n",
        nanos[calls / 2] / 1e6, nanos[calls / 10] / 1e6, nanos[calls - 1 - calls / 10] / 1e6, calls);
    System.out.printf("goal: under 1 ms (%s)%n", nanos[calls / 2] < 1_000_000 ? "met" : "missed");
  }
}
