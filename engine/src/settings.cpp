#include "eng/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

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

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new content is complete and on disk before the rename makes it the file, so the file is always
// either the old store or the new one.
bool replaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log(LogLevel::Error, "settings: cannot create \"%s\": %s", temp.c_str(), std::strerror(errno));
    return false;
  }
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int writeError = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (written && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  if (written) writeError = errno;
  log(LogLevel::Error, "settings: cannot write \"%s\": %s", path.c_str(), std::strerror(writeError));
  ::unlink(temp.c_str());
  return false;
}

// Strict decimal: an optional minus and digits that fit an int, nothing else.
bool parseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, out);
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

Settings::Settings(std::string path) : path_(std::move(path)) { load(); }

void Settings::load() {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path_, error))) return;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(path_.c_str());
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
      values_[key.value()] = value;
    } else if (ignored++ == 0) {
      firstIgnored = std::string("<") + entry.name() + " key=\"" + key.value() + "\" value=\"" + text + "\">";
    }
  }
  if (ignored > 0)
    log(LogLevel::Warning, "settings: \"%s\": ignored %zu malformed entries, the first %s", path_.c_str(), ignored,
        firstIgnored.c_str());
}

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
  if (key.find('\0') != std::string::npos) {
    log(LogLevel::Warning, "settings: refused a key with a NUL character (\"%s...\")", key.c_str());
    return;
  }
  auto [it, added] = values_.try_emplace(key, value);
  if (!added && it->second.type == value.type && it->second.number == value.number) return;
  it->second = value;
  dirty_ = true;
}

std::string Settings::serialize() const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRootElement);
  for (const auto& [key, value] : values_) {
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

bool Settings::flush() {
  if (!dirty_) return true;
  if (!replaceFileAtomically(path_, serialize())) return false;
  dirty_ = false;
  return true;
}

}  // namespace eng
