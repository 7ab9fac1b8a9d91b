/*
 * Loads the built-in font's picture and description from disk under a folder that can be changed
 * at run time. Nothing is cached: each call reads its file again, so a new folder takes effect
 * from the next call on.
 */
#include "display/text/MiniBitmapFont.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/errors/Error.h"
#include "host/engine/Texture.h"

#ifndef M3_BUILTIN_RESOURCES
#define M3_BUILTIN_RESOURCES "content"
#endif

namespace lumen::text {

namespace {
// A local static is set up on first use, so it is ready even for callers that run during static
// initialisation.
std::string& folder() {
  static std::string f = M3_BUILTIN_RESOURCES;
  return f;
}
constexpr const char* PATH = "/Embed/lumenLibs/fonts/mini";

std::vector<std::uint8_t> readFile(const std::string& path) {
  // Binary mode keeps the PNG bytes from newline translation on platforms that do it.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw foundation::errors::Error("Built-in resource missing: " + path, "MiniBitmapFont");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

const std::string& MiniBitmapFont::resourceFolder() { return folder(); }
void MiniBitmapFont::resourceFolder(std::string value) { folder() = std::move(value); }

std::shared_ptr<textures::LumenTexture> MiniBitmapFont::texture() {
  const std::string path = folder() + PATH + ".png";
  auto native = host::engine::Texture::fromPng(readFile(path));
  // A null result means that the file was there but held no readable PNG.
  if (!native) throw foundation::errors::Error("Built-in resource does not decode: " + path, "MiniBitmapFont");
  native->setName("Embed/lumenLibs/fonts/mini");
  return textures::LumenTexture::fromBitmapData(textures::NativeTextureWrapper::getTextureWrapper(native));
}

std::string MiniBitmapFont::xml() {
  const auto bytes = readFile(folder() + PATH + ".xml");
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace lumen::text
