#pragma once

#include <string>
#include <string_view>

namespace eng {

// Puts `bytes` at `path` so that a crash, a kill or a full disk leaves the old file or the complete new one,
// never a torn one: the bytes go to "<path>.tmp" beside it, are checked as written, synced and closed, and
// only then renamed over `path`. The temporary file is created exclusively (whatever lies at its name is
// unlinked first, never written through) and the rename replaces a link at `path` instead of following it,
// so a planted link never makes this write outside the folder. False with the reason in `why`.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace eng
