#pragma once

#include "eng/host_bridge.h"

// The host's classes the game calls, in the slash-separated form of the JNI lookup. Neutral names of our
// own; a host build that names its classes otherwise changes them here and nowhere else.
namespace host_config {

inline constexpr const char* kActivityClass = eng::kHostActivityClass;
inline constexpr const char* kBridgeClass = "org/glimbery/host/HostBridge";
inline constexpr const char* kStoreActivityClass = "org/glimbery/host/StoreActivity";

// The title's store button opens this link (a search for the publisher's other apps is the host's
// business). A setting, so builds for other stores can change it.
inline constexpr const char* kStoreLinkSetting = "GLIMBERY_STORE_LINK";
inline constexpr const char* kDefaultStoreLink = "market://search?q=pub:Glimbery";

}  // namespace host_config
