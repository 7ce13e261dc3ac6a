#pragma once

// What the host reports into the library. The host calls these on its own threads; the native glue posts
// them to the engine thread (eng::postFromHost), where they run.
namespace host_callbacks {

void videoAdAvailable();
void videoAdShown();
void shareDone();

}  // namespace host_callbacks
