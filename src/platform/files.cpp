#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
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
// name wins when both exist.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(dir / part, ec)) return dir / part;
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
  if (auto found = ResolveGamePath(folder, game_name)) return *found;
  auto parts = SplitGameName(game_name);
  if (!parts) return folder / "invalid-name";
  fs::path cur = folder;
  for (size_t i = 0; i < parts->size(); ++i) {
    auto next = i + 1 < parts->size() ? FindEntry(cur, (*parts)[i]) : std::nullopt;
    cur = next ? *next : cur / (*parts)[i];
  }
  return cur;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileAtomicReal(const fs::path& file, std::span<const std::uint8_t> bytes) {
  fs::path tmp = file;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::cerr << "Cannot write " << file.string() << ": " << std::strerror(errno) << "\n";
    return false;
  }
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  int err = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && std::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::cerr << "Cannot write " << file.string() << ": " << std::strerror(err)
              << " (the previous file is kept)\n";
    std::error_code ec;
    fs::remove(tmp, ec);
  }
  return ok;
}

}  // namespace platform
