/*
 * Turns three reports from the host into effects in the game. Both video reports show a message
 * box and then save and flush one availability flag, true when an ad is ready and false once it
 * was shown, while the sharing report only writes a log line.
 */
#include "frame/host_callbacks.h"

#include "eng/director.h"
#include "eng/log.h"
#include "eng/message_box.h"
#include "frame/settings_keys.h"

namespace host_callbacks {

namespace {
void storeVideoAd(bool available) {
  eng::Settings& store = eng::director().settings();
  store.setBool(keys::kIsAdColonyAdAvailable, available);
  store.flush();
}
}  // namespace

void videoAdAvailable() {
  eng::messageBox("AdColony ad Available", "AdColony ad Available");
  storeVideoAd(true);
}

void videoAdShown() {
  eng::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
  storeVideoAd(false);
}

void shareDone() { eng::log(eng::LogLevel::Info, "Sharing Done"); }

}  // namespace host_callbacks
