#include "eng/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A new file of our own at `temp`: what an earlier crash left there, or anything planted there, is unlinked
// (a link goes, whatever it points to stays), and a file that appears again in between is not taken.
int createExclusively(const std::string& temp) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return -1;
  }
  return -1;
}

// A write past a file-size limit (`ulimit -f`) raises SIGXFSZ, which by default ends the process; ignored,
// the write fails with EFBIG like any other. A handler the host installed is left alone.
void letFileSizeLimitsFailWrites() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string& why, FileSync sync) {
  letFileSizeLimitsFailWrites();
  const std::string temp = path + ".tmp";
  const int fd = createExclusively(temp);
  if (fd < 0) {
    why = "cannot create \"" + temp + "\": " + std::strerror(errno);
    return false;
  }
  bool done = writeAll(fd, bytes) && (sync == FileSync::Unsynced || ::fsync(fd) == 0);
  int error = errno;
  // A full disk may show only here, when the last blocks are written out.
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  if (done) error = errno;
  why = std::strerror(error);
  ::unlink(temp.c_str());
  return false;
}

}  // namespace eng
