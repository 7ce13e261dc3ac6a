#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "eng/file_replace.h"

namespace eng {

// How a settings store reaches the disk: the file replacement and the wall clock that paces its syncs.
// Tests put their own.
struct SettingsDisk {
  std::function<bool(const std::string& path, std::string_view bytes, std::string& why, FileSync sync)> replace =
      replaceFile;
  std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
};

// The player's saved values: bools and ints by key, kept in memory and written to one XML file. Reads and
// writes never touch the disk; a flush writes the whole store atomically (a temporary file renamed over the
// old one), so a kill at any moment leaves the previous file or the new one, never a torn one.
//
// Writes are coalesced: while the store is held (the director holds it through each tick), a flush only
// marks the store due, and the release writes it once, as the last flush left it. The disk sync runs at
// most once a wall-clock second (the first second starting when the store opens); save() always syncs
// (background and exit).
//
// A key holds one type: reading it as the other type gives the default, as an absent key does. Keys are any
// text except text containing a NUL character, which is refused with a warning.
class Settings {
 public:
  static constexpr const char* kFileName = "UserDefault.xml";
  // Far beyond any store the game writes (a few hundred entries, well under 100 KB); a larger file is not
  // read.
  static constexpr long long kMaxFileBytes = 4 << 20;

  // Loads the file at `path`. A missing file is an empty store; a file that cannot be read as a store, one
  // larger than kMaxFileBytes (not read at all), and anything there that is not a regular file (a link, a
  // directory, a FIFO), is renamed aside to "<path>.corrupt-<n>" (kept for inspection) and the store starts
  // empty.
  explicit Settings(std::string path, SettingsDisk disk = {});

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);

  // Marks the changes the file does not hold yet as due and, unless the store is held, writes them at once.
  // False when that write failed (logged); the changes stay pending and the next flush tries again.
  bool flush();
  bool hasUnflushedChanges() const { return dirty_; }
  const std::string& path() const { return path_; }

  // While held, flushes are written once, by release(). False when that write failed (logged, as above).
  void hold() { held_ = true; }
  bool release();
  // Writes every change the file lacks, flushed or not, and syncs it to the disk (a write not synced yet
  // is synced too). For the background and the exit, when the process may end for good.
  bool save();

 private:
  enum class Type { Bool, Int };
  struct Value {
    Type type;
    int number;
  };
  using Values = std::map<std::string, Value>;

  void load();
  void moveAside(const char* reason);
  void set(const std::string& key, Value value);
  const Value* find(const std::string& key, Type type) const;
  static std::string serialize(const Values& values);
  bool write(FileSync sync);
  FileSync pacedSync() const;

  std::string path_;
  SettingsDisk disk_;
  Values values_;
  // The values as the last flush left them, kept only while a held store is changed after a flush.
  std::optional<Values> flushed_;
  bool dirty_ = false;  // changed since the last flush
  bool due_ = false;    // flushed, not written yet
  bool held_ = false;
  bool unsynced_ = false;  // the file holds a write the disk may not have yet
  std::chrono::steady_clock::time_point lastSync_;
};

}  // namespace eng
