#pragma once

#include <map>
#include <string>

namespace eng {

// The player's saved values: bools and ints by key, kept in memory and written to one XML file. Reads and
// writes never touch the disk; flush() writes the whole store atomically (a temporary file renamed over the
// old one), so a kill at any moment leaves the previous file or the new one, never a torn one.
//
// A key holds one type: reading it as the other type gives the default, as an absent key does. Keys are any
// text except text containing a NUL character, which is refused with a warning.
class Settings {
 public:
  static constexpr const char* kFileName = "UserDefault.xml";

  // Loads the file at `path`. A missing file is an empty store; a file that cannot be read as a store, and
  // anything there that is not a regular file (a link, a directory, a FIFO), is renamed aside to
  // "<path>.corrupt-<n>" (kept for inspection) and the store starts empty.
  explicit Settings(std::string path);

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);

  // Writes the store when it has changes the file does not hold yet. False when the write failed (logged);
  // the changes stay pending and the next flush tries again.
  bool flush();
  bool hasUnflushedChanges() const { return dirty_; }
  const std::string& path() const { return path_; }

 private:
  enum class Type { Bool, Int };
  struct Value {
    Type type;
    int number;
  };

  void load();
  void moveAside(const char* reason);
  void set(const std::string& key, Value value);
  const Value* find(const std::string& key, Type type) const;
  std::string serialize() const;

  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace eng
