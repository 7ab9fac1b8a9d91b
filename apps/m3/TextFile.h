#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace m3 {

// A name or a word from outside as the terminal may show it: control bytes,
// DEL, C1 controls, bytes that are no UTF-8 and the backslash itself become
// \xNN (\\ for the backslash); other UTF-8 stays as it is.
std::string printable(std::string_view text);

// What a file named on the command line holds, or why it was not read.
struct TextFile {
  std::string text;
  // "cannot read <what> '<path>': <reason>" and the like, the path as it
  // is (the caller escapes what it shows); none when read.
  std::optional<std::string> error;
};

// Reads a regular file or a pipe of at most `cap` bytes. A folder, a device
// or a socket is refused without reading from it, and a longer file is not
// read past the cap. `what` names the file in messages ("the replay").
TextFile readTextFile(const std::string& path, std::size_t cap, const std::string& what);

// "1 MiB", "64 KiB", "300 bytes".
std::string bytesText(std::size_t bytes);

}  // namespace m3
