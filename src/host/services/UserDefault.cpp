/*
 * Holds integer values by key in memory and mirrors them to a small text file. The file is read
 * once, on construction; after that, a changed value rewrites it whole through a draft that is
 * renamed into place. Memory stays the authority, so a failed save costs only persistence.
 */
#include "host/services/UserDefault.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "host/Log.h"

namespace fs = std::filesystem;

namespace {

// The file is this line, then a line `"key" value` for each entry.
constexpr std::string_view kFirstLine = "rpg-client storage 1";

// Entries go into `values` as they are read, so after a false result it may hold part of the file
// and the caller must clear it.
template <class Values>
bool parse(std::istream& in, Values& values) {
  std::string firstLine;
  if (!std::getline(in, firstLine) || firstLine != kFirstLine) return false;
  while (in.peek() == '"') {
    std::string key;
    std::int64_t value = 0;
    // The newline must follow the number at once. A file cut off after `"key" 12` is therefore
    // refused instead of giving a shortened number.
    if (!(in >> std::quoted(key) >> value) || in.get() != '\n') return false;
    values[key] = value;
  }
  // Stopping anywhere but at the end means a line that doesn't start with a quote.
  return in.eof();
}

// The bytes are on the disk when this returns, so a power cut after the rename can't leave an empty file.
bool writeDurably(const std::string& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  const bool written = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
  // The close comes first so that it also runs after a failed write.
  return ::close(file) == 0 && written;
}

}  // namespace

UserDefault::UserDefault(std::string file) : file_(std::move(file)) {
  if (!file_.empty()) load();
}

std::string UserDefault::defaultFile() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fmt::format("{}/rpg-client/storage.txt", data);
  const char* home = std::getenv("HOME");
  return home && *home ? fmt::format("{}/.local/share/rpg-client/storage.txt", home) : "";
}

std::int64_t UserDefault::getIntegerForKey(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : 0;
}

void UserDefault::setIntegerForKey(std::string_view key, std::int64_t value) {
  // An absent key reads as 0, so setting it to 0 neither adds an entry nor writes the file.
  if (getIntegerForKey(key) == value) return;
  values_[std::string(key)] = value;
  if (!file_.empty()) save();
}

void UserDefault::load() {
  std::error_code error;
  if (!fs::exists(file_, error)) return;
  if (std::ifstream in(file_, std::ios::binary); parse(in, values_)) return;

  values_.clear();
  const std::string aside = file_ + ".damaged";
  fs::rename(file_, aside, error);
  if (error) {
    logWarning("{} is damaged and can't be set aside: {}", file_, error.message());
  } else {
    logWarning("{} is damaged; it is now {}", file_, aside);
  }
}

void UserDefault::save() const {
  std::ostringstream text;
  text << kFirstLine << '\n';
  for (const auto& [key, value] : values_) text << std::quoted(key) << ' ' << value << '\n';

  std::error_code error;
  fs::create_directories(fs::path(file_).parent_path(), error);
  // Named by process, because two clients may share the file.
  const std::string draft = fmt::format("{}.{}", file_, ::getpid());
  // The rename comes only after a complete write, so the old file stays whole until the new one
  // replaces it.
  if (writeDurably(draft, text.view())) {
    fs::rename(draft, file_, error);
    if (!error) return;
  }
  // Reached when the write or the rename failed; no draft is left lying about if it can be
  // removed.
  fs::remove(draft, error);
  logWarning("{} can't be written; the change lasts for this run only", file_);
}
