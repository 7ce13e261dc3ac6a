#pragma once

#include <functional>
#include <string>

namespace eng {

// Shows a message to the player and returns. Headless it is a log line; a backend with a window installs
// a handler that shows a real box.
void messageBox(const std::string& text, const std::string& title);

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;
// An empty handler goes back to the log line.
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace eng
