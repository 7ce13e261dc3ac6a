package org.glimbery.host;

// A host activity without the methods the library asks for: the library must skip them and go on.
public final class GameActivity {
  private GameActivity() {}
}
