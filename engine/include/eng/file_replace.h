#pragma once

#include <string>
#include <string_view>

namespace eng {

// Whether a replacement waits for the disk. Unsynced, the rename still keeps the file whole when only the
// process dies; a power loss may leave the previous version.
enum class FileSync { Synced, Unsynced };

// Puts `bytes` at `path` so that a crash, a kill or a full disk leaves the old file or the complete new one,
// never a torn one: the bytes go to "<path>.tmp" beside it, are checked as written, synced (unless asked
// not to) and closed, and only then renamed over `path`. The temporary file is created exclusively
// (whatever lies at its name is unlinked first, never written through) and the rename replaces a link at
// `path` instead of following it, so a planted link never makes this write outside the folder. A write
// the system refuses (a full disk, a file-size limit) fails here instead of ending the process. False with
// the reason in `why`.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& why, FileSync sync = FileSync::Synced);

}  // namespace eng
