package org.glimbery.host;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;

// The pixels of one surface size that the library draws each frame into, ready for Bitmap.copyPixelsFromBuffer.
public final class FrameBuffer {
  private final int width;
  private final int height;
  private final ByteBuffer pixels;

  public FrameBuffer(int width, int height) {
    this.width = width;
    this.height = height;
    pixels = ByteBuffer.allocateDirect(width * height * 4).order(ByteOrder.nativeOrder());
  }

  public int width() { return width; }
  public int height() { return height; }

  // The current frame; false when the library refused the buffer (a surface of another size), which then
  // still holds the frame before.
  public boolean draw() {
    pixels.rewind();
    return GameRenderer.nativeDrawFrame(pixels);
  }

  // The pixels from the start, for a copy into a bitmap.
  public ByteBuffer pixels() {
    pixels.rewind();
    return pixels;
  }

  // One pixel (x, y from the top left) as 0xAARRGGBB.
  public int argbAt(int x, int y) {
    int at = (y * width + x) * 4;
    return (pixels.get(at + 3) & 0xFF) << 24 | (pixels.get(at) & 0xFF) << 16 | (pixels.get(at + 1) & 0xFF) << 8
        | (pixels.get(at + 2) & 0xFF);
  }
}
