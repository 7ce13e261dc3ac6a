#pragma once

#include <string>

namespace eng {

class Node;

// Draws a subtree, where it stands on screen, into a transparent image of the design size and writes it as
// a PNG with alpha. False (with a log line) for a null node or a file that cannot be written.
bool saveNodeAsPng(Node* root, const std::string& path);

// The whole frame as the player sees it: the scene to draw and the fade over it.
bool saveFrameAsPng(const std::string& path);

}  // namespace eng
