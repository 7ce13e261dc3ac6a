/*
 * Passes a text and title to the installed handler, or logs them when there is none; setting an
 * empty handler brings the logging back.
 */
#include "eng/message_box.h"

#include "eng/log.h"

namespace eng {

namespace {
MessageBoxHandler& handler() {
  static MessageBoxHandler h;
  return h;
}
}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

void messageBox(const std::string& text, const std::string& title) {
  if (handler()) {
    handler()(text, title);
    return;
  }
  log(LogLevel::Info, "message box \"%s\": %s", title.c_str(), text.c_str());
}

}  // namespace eng
