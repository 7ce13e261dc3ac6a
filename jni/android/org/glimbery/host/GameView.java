package org.glimbery.host;

import android.content.Context;
import android.graphics.Bitmap;
import android.graphics.Canvas;
import android.view.View;

// Shows the game on Android: each frame ticks the library, has it draw into the frame buffer and copies
// that into a bitmap of the view's size. Needs the Android SDK to compile; the plain-JVM part it uses is
// FrameBuffer.
public final class GameView extends View {
  private FrameBuffer frame;
  private Bitmap bitmap;

  public GameView(Context context) { super(context); }

  @Override
  protected void onSizeChanged(int width, int height, int oldWidth, int oldHeight) {
    if (width <= 0 || height <= 0) return;  // laid out without room: keep the last frame
    GameRenderer.nativeInit(width, height);
    frame = new FrameBuffer(width, height);
    bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
  }

  @Override
  protected void onDraw(Canvas canvas) {
    if (frame == null) return;
    GameRenderer.nativeRender();
    if (frame.draw()) bitmap.copyPixelsFromBuffer(frame.pixels());
    canvas.drawBitmap(bitmap, 0, 0, null);
    postInvalidateOnAnimation();
  }
}
