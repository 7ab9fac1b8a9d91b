/*
 * Brings outside text in and makes it fit to show. Reading checks the kind of file by name and
 * again once open, then collects bytes up to a cap; errors carry the path raw, so callers pass
 * them through the escaping here, which decodes UTF-8 to tell harmless characters from control
 * codes.
 */
#include "apps/m3/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace m3 {

namespace {

void escape(std::string& out, unsigned char byte) {
  static constexpr char digits[] = "0123456789abcdef";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0xf];
}

// The length of the well-formed UTF-8 sequence at `at` and its code point;
// 0 when the bytes there are none.
std::size_t sequence(std::string_view text, std::size_t at, char32_t& point) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  // 0xc0 and 0xc1 could only start overlong forms, and leads above 0xf4 only code points past
  // 0x10ffff, so neither is accepted.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, point = lead & 0x1f, least = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, point = lead & 0x0f, least = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  // Each continuation byte adds six bits: c3 a9 gives 0x03, then 0x03 << 6 | 0x29 = 0xe9.
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3f);
  }
  // Refuses overlong forms, such as e0 80 80, which decodes to 0 where three bytes need at least
  // 0x800, and the surrogates, which are not valid in UTF-8.
  if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
  return length;
}

// What a path names when it is nothing m3 reads from; null for a regular
// file or a pipe.
const char* refusedKind(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode)) return nullptr;
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\\') {
      out += "\\\\";
      ++at;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += static_cast<char>(byte);
      // A valid sequence is taken whole. c2 9b decodes to 0x9b, below 0xa0, and comes out as
      // \xc2\x9b, while c3 a9 is copied unchanged.
      ++at;
    } else if (char32_t point = 0; const std::size_t length = byte >= 0x80 ? sequence(text, at, point) : 0) {
      // C1 controls are terminal commands too.
      if (point < 0xa0)
        for (std::size_t i = 0; i < length; ++i) escape(out, static_cast<unsigned char>(text[at + i]));
      else
        out.append(text.substr(at, length));
      at += length;
    } else {
      // Control bytes, DEL and malformed bytes go one at a time, so decoding resumes at the very
      // next byte and a good character after a bad one survives.
      escape(out, byte);
      ++at;
    }
  }
  return out;
}

// A larger unit is used only when it divides evenly: 65536 gives "64 KiB", but 1536 stays "1536
// bytes".
std::string bytesText(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

TextFile readTextFile(const std::string& path, std::size_t cap, const std::string& what) {
  const std::string named = what + " '" + path + "'";
  const auto failed = [&](const std::string& reason) { return TextFile{{}, "cannot read " + named + ": " + reason}; };
  const auto tooLarge = [&] {
    return TextFile{{}, named + " is larger than " + bytesText(cap) + ", more than any game needs; it is not read"};
  };
  if (path.empty()) return TextFile{{}, what + " needs a file name"};
  // Looked at before it is opened: opening a device may already do something.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return failed(std::strerror(errno));
  if (const char* kind = refusedKind(info.st_mode)) return failed(std::string("it is ") + kind + ", not a file");
  // Opening a pipe here waits until something opens it for writing.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) return failed(std::strerror(errno));
  // The path may name something else by now.
  if (::fstat(file.fd, &info) != 0) return failed(std::strerror(errno));
  if (const char* kind = refusedKind(info.st_mode)) return failed(std::string("it is ") + kind + ", not a file");
  // Only a shortcut for regular files: a pipe's size says nothing, and a file may grow while it is
  // read, so the loop checks the cap as well.
  if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > cap) return tooLarge();

  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(std::strerror(errno));
    }
    if (n == 0) break;
    // Checked before appending, so text never exceeds the cap; exactly cap bytes still pass.
    if (text.size() + static_cast<std::size_t>(n) > cap) return tooLarge();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return {std::move(text), std::nullopt};
}

}  // namespace m3
