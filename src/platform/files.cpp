#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Splits "\DATA\TOVREK10.D07" into its components; refuses anything that
// could leave the folder.
std::optional<std::vector<std::string>> SplitGameName(std::string_view name) {
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : name) {
    if (ch == '\\' || ch == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(ch);
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  if (parts.empty()) return std::nullopt;
  for (const auto& p : parts) {
    if (p == "." || p == ".." || p.find('\0') != std::string::npos) return std::nullopt;
  }
  return parts;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of `dir` whose name matches `part` whatever its case; the exact
// name wins when both exist. An entry counts whatever it is: a dangling link
// or a link loop stands at its name as much as a file does.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / part, ec))) return dir / part;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameIgnoringCase(it->path().filename().string(), part)) return it->path();
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> ResolveGamePath(const fs::path& folder, std::string_view game_name) {
  auto parts = SplitGameName(game_name);
  if (!parts) return std::nullopt;
  fs::path cur = folder;
  for (const auto& p : *parts) {
    auto next = FindEntry(cur, p);
    if (!next) return std::nullopt;
    cur = *next;
  }
  std::error_code ec;
  if (!fs::is_regular_file(cur, ec)) return std::nullopt;
  return cur;
}

fs::path GamePathForWriting(const fs::path& folder, std::string_view game_name) {
  auto parts = SplitGameName(game_name);
  if (!parts) return folder / "invalid-name";
  fs::path cur = folder;
  for (const auto& p : *parts) {
    auto next = FindEntry(cur, p);
    cur = next ? *next : cur / p;
  }
  return cur;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& file,
                                                       std::uintmax_t max_bytes,
                                                       std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Only a regular file is read: a folder would fail in the middle of the read,
  // and a pipe or a device would block or never end.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (std::uintmax_t(st.st_size) > max_bytes) {
    ::close(fd);
    return fail(std::to_string(st.st_size) + " bytes, more than the " + std::to_string(max_bytes) +
                " such a file can hold");
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return fail(std::strerror(err));
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same bound.
    if (bytes.size() + size_t(n) > max_bytes) {
      ::close(fd);
      return fail("grew past the " + std::to_string(max_bytes) + " bytes such a file can hold");
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool WriteFileAtomicReal(const fs::path& file, std::span<const std::uint8_t> bytes,
                         std::string* error) {
  fs::path tmp = file;
  tmp += ".tmp";
  auto fail = [&](const std::string& why) {
    std::cerr << "Cannot write " << file.string() << ": " << why
              << " (the previous file is kept)\n";
    if (error) *error = why;
    return false;
  };
  // Whatever stands at the temporary name (left by a crash, or a link planted
  // there) is removed rather than opened: following a link would write outside
  // the folder, and reusing a hard-linked file would truncate another file.
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
    return fail("cannot remove the old " + tmp.filename().string() + ": " + std::strerror(errno));
  }
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && std::rename(tmp.c_str(), file.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    return fail(std::strerror(err));
  }
  // The rename lasts through a power cut only once the folder is on disk too.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    std::cerr << "Cannot sync the folder " << folder.string() << ": " << std::strerror(errno)
              << " (" << file.filename().string() << " is written)\n";
  }
  if (dir >= 0) ::close(dir);
  return true;
}

}  // namespace platform
