/*
 * Keeps typed bool and int values in memory and stores them as one XML file, rewritten as a whole.
 * The constructor loads it. A change then moves through stages: set makes it dirty_, flush makes
 * it due_, and write puts it on disk, at once or, while held_ is set, when release comes. flushed_
 * holds a copy of the values as flushed when newer changes arrive before that write.
 */
#include "eng/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "eng/file_replace.h"
#include "eng/log.h"

namespace eng {

namespace {

constexpr const char* kRootElement = "settings";
constexpr const char* kBoolElement = "bool";
constexpr const char* kIntElement = "int";

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// The store's bytes, when a regular file lies at `path`. The file is opened without following a link and
// without blocking, so a link, a directory, a FIFO or a device there is refused (`refusal` says why) instead
// of being read through or hanging the launch; so is a file larger than any store, unread. False with an
// empty refusal when nothing lies there.
bool readStoreFile(const std::string& path, std::string& bytes, std::string& refusal) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP)
      refusal = "it is a symbolic link";
    else if (errno != ENOENT)
      refusal = std::string("it cannot be opened: ") + std::strerror(errno);
    return false;
  }
  auto tooLarge = [](const std::string& size) {
    return "it holds " + size + " bytes, more than any store the game writes";
  };
  struct stat info {};
  // Checked on the open descriptor, so the answer is about the very file that is read, even if the
  // path changes meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    refusal = "it is not a regular file";
  else if (info.st_size > Settings::kMaxFileBytes)
    refusal = tooLarge(std::to_string(info.st_size));
  char chunk[16384];
  while (refusal.empty()) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) refusal = std::string("it cannot be read: ") + std::strerror(errno);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
    // It grew while being read.
    if (static_cast<long long>(bytes.size()) > Settings::kMaxFileBytes)
      refusal = tooLarge("over " + std::to_string(Settings::kMaxFileBytes));
  }
  ::close(fd);
  return refusal.empty();
}

// Strict decimal: an optional minus and digits that fit an int, nothing else.
bool parseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, out);
  // from_chars stops at the first character it cannot use: "12x" stops at the x, short of end, and
  // fails. An empty text and a number beyond int come back as errors.
  return error == std::errc() && stop == end && stop != text;
}

bool parseBool(const char* text, int& out) {
  if (std::strcmp(text, "true") == 0) {
    out = 1;
    return true;
  }
  if (std::strcmp(text, "false") == 0) {
    out = 0;
    return true;
  }
  return false;
}

}  // namespace

// The file as found is on the disk: the first second of syncs starts with the opening.
Settings::Settings(std::string path, SettingsDisk disk)
    : path_(std::move(path)), disk_(std::move(disk)), lastSync_(disk_.now()) {
  load();
}

// A missing file leaves the store empty without a log line. A refused or unparsable one, or one
// with another root, is moved aside first, out of the way of the next write. Bad entries in a good
// file are skipped and counted, and the rest is kept.
void Settings::load() {
  std::string bytes, refusal;
  if (!readStoreFile(path_, bytes, refusal)) {
    if (!refusal.empty()) moveAside(refusal.c_str());
    return;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    moveAside(parsed.description());
    return;
  }
  pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), kRootElement) != 0) {
    moveAside("its root element is not <settings>");
    return;
  }
  size_t ignored = 0;
  std::string firstIgnored;
  for (pugi::xml_node entry : root.children()) {
    if (entry.type() != pugi::node_element) continue;
    pugi::xml_attribute key = entry.attribute("key");
    // A missing attribute reads as an empty string, which neither parser accepts.
    const char* text = entry.attribute("value").value();
    Value value{Type::Bool, 0};
    bool ok = false;
    if (std::strcmp(entry.name(), kBoolElement) == 0) {
      ok = parseBool(text, value.number);
    } else if (std::strcmp(entry.name(), kIntElement) == 0) {
      value.type = Type::Int;
      ok = parseInt(text, value.number);
    }
    if (ok && key) {
      // With a duplicate key the later entry wins, even when its type differs.
      values_[key.value()] = value;
    } else if (ignored++ == 0) {
      firstIgnored = std::string("<") + entry.name() + " key=\"" + key.value() + "\" value=\"" + text + "\">";
    }
  }
  if (ignored > 0)
    log(LogLevel::Warning, "settings: \"%s\": ignored %zu malformed entries, the first %s", path_.c_str(), ignored,
        firstIgnored.c_str());
}

// Takes the first free number: with .corrupt-1 present the file becomes .corrupt-2. symlink_status
// looks at the name itself, so a dangling link counts as taken; rename would otherwise replace it.
void Settings::moveAside(const char* reason) {
  std::error_code error;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) break;
  }
  if (::rename(path_.c_str(), aside.c_str()) == 0) {
    log(LogLevel::Warning, "settings: \"%s\" cannot be read (%s); kept as \"%s\", starting with an empty store",
        path_.c_str(), reason, aside.c_str());
  } else {
    log(LogLevel::Error, "settings: \"%s\" cannot be read (%s) nor moved aside (%s); starting with an empty store",
        path_.c_str(), reason, std::strerror(errno));
  }
}

// A key stored under the other type counts as absent, so getInt on a bool gives 0 and getBool on
// an int gives false.
const Settings::Value* Settings::find(const std::string& key, Type type) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

bool Settings::getBool(const std::string& key) const {
  const Value* v = find(key, Type::Bool);
  return v && v->number != 0;
}

int Settings::getInt(const std::string& key) const {
  const Value* v = find(key, Type::Int);
  return v ? v->number : 0;
}

void Settings::setBool(const std::string& key, bool value) { set(key, {Type::Bool, value ? 1 : 0}); }

void Settings::setInt(const std::string& key, int value) { set(key, {Type::Int, value}); }

void Settings::set(const std::string& key, Value value) {
  // serialize passes keys on as C strings, so such a key would be cut at the NUL and could collide
  // with another one when loaded.
  if (key.find('\0') != std::string::npos) {
    log(LogLevel::Warning, "settings: refused a key with a NUL character (\"%s...\")", key.c_str());
    return;
  }
  auto it = values_.find(key);
  if (it != values_.end() && it->second.type == value.type && it->second.number == value.number) return;
  // The pending write keeps what the flush marked, not what came after it.
  if (held_ && due_ && !flushed_) flushed_ = values_;
  values_[key] = value;
  dirty_ = true;
}

std::string Settings::serialize(const Values& values) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRootElement);
  for (const auto& [key, value] : values) {
    pugi::xml_node entry = root.append_child(value.type == Type::Bool ? kBoolElement : kIntElement);
    entry.append_attribute("key").set_value(key.c_str());
    if (value.type == Type::Bool)
      entry.append_attribute("value").set_value(value.number != 0);
    else
      entry.append_attribute("value").set_value(value.number);
  }
  StringWriter writer;
  doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  return writer.text;
}

// Marks the current values for writing. While held_ is set the write waits and the result is true.
// Flush with a=1, then set a=2: release writes a=1 and leaves a=2 dirty. A second flush before the
// release drops the older snapshot, so a=2 is written instead.
bool Settings::flush() {
  if (dirty_) {
    dirty_ = false;
    due_ = true;
    flushed_.reset();
  }
  return held_ || !due_ || write(pacedSync());
}

bool Settings::release() {
  held_ = false;
  return !due_ || write(pacedSync());
}

// Writes everything now, held or not, including changes made after a flush. unsynced_ alone is
// reason enough to write again, since the last write of the file was not synced.
bool Settings::save() {
  flushed_.reset();
  return !(dirty_ || due_ || unsynced_) || write(FileSync::Synced);
}

// 400 ms after the last synced write the next one is unsynced; from 1000 ms on it is synced.
// Unsynced writes do not move lastSync_, so a steady stream of flushes still gets its synced
// write.
FileSync Settings::pacedSync() const {
  return disk_.now() - lastSync_ < std::chrono::seconds(1) ? FileSync::Unsynced : FileSync::Synced;
}

// Writes what the last flush left (everything, when nothing came after it).
bool Settings::write(FileSync sync) {
  const bool laterChanges = flushed_.has_value();
  std::string why;
  const bool written = disk_.replace(path_, serialize(laterChanges ? *flushed_ : values_), why, sync);
  flushed_.reset();
  due_ = false;
  if (!written) {
    log(LogLevel::Error, "settings: cannot write \"%s\": %s", path_.c_str(), why.c_str());
    // The snapshot is gone by now, so a failed write marks the store dirty and the next flush
    // tries again with the current values.
    dirty_ = true;
    return false;
  }
  dirty_ = laterChanges;
  unsynced_ = sync == FileSync::Unsynced;
  if (!unsynced_) lastSync_ = disk_.now();
  return true;
}

}  // namespace eng
