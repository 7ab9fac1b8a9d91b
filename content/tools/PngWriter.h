#pragma once
// Writes 8-bit RGBA images as PNG files (libpng). Shared by the content
// generators that draw textures at build time.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// rgba: width * height * 4 bytes, top row first. False, with the reason in
// `error`, when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error = nullptr);

}  // namespace content
