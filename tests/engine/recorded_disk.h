#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "eng/file_replace.h"
#include "eng/settings.h"

namespace test {

// A settings disk that records every write it is asked for, on a wall clock the test sets. The writes go to
// the real file unless refused.
class RecordedDisk {
 public:
  struct Write {
    std::string bytes;
    eng::FileSync sync;
  };

  eng::SettingsDisk disk() {
    return {[this](const std::string& path, std::string_view bytes, std::string& why, eng::FileSync sync) {
              writes.push_back({std::string(bytes), sync});
              if (!refuse) return eng::replaceFile(path, bytes, why, sync);
              why = "refused by the test";
              return false;
            },
            [this] { return now_; }};
  }
  void at(int milliseconds) { now_ = std::chrono::steady_clock::time_point(std::chrono::milliseconds(milliseconds)); }
  size_t synced() const {
    size_t n = 0;
    for (const Write& w : writes) n += w.sync == eng::FileSync::Synced;
    return n;
  }

  std::vector<Write> writes;
  bool refuse = false;

 private:
  std::chrono::steady_clock::time_point now_;
};

}  // namespace test
