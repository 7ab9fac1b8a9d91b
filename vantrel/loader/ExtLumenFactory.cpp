/*
 * Feeds skeleton bundles to the base display factory, from memory or from a folder.
 * loadSkeletonFiles reads the three files, turns the picture into a texture and hands everything
 * to gfxParseFiles, which wraps the two byte blocks as inflating inputs for readGfxObkect. The
 * folder route turns failures into a false result with a text in _loadError, while gfxParseFiles
 * and decompressBytes let exceptions reach their caller.
 */
#include "vantrel/loader/ExtLumenFactory.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "animation/factory/GfxObject.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/engine/Texture.h"
#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/InputError.h"

namespace vantrel::loader {
namespace {
// Why the file cannot be read, or empty when `out` holds it.
std::string readFile(const std::string& path, std::vector<std::uint8_t>& out) {
  // The error_code form of file_size does not throw on a missing file, so the failure can be
  // returned as text.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return "cannot read " + path;
  // The limit itself is allowed: 33,554,432 bytes pass and one byte more is refused.
  if (size > ExtLumenFactory::MAX_FILE_BYTES)
    return path + " is " + std::to_string(size) + " bytes; a skeleton file has at most " +
           std::to_string(ExtLumenFactory::MAX_FILE_BYTES / (1024 * 1024)) + " MiB";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The file may have grown since it was measured.
  if (out.size() > ExtLumenFactory::MAX_FILE_BYTES) return path + " grew past the bound while it was read";
  return {};
}
}  // namespace

void ExtLumenFactory::gfxParseFiles(std::vector<std::uint8_t> skeletonBytes, std::vector<std::uint8_t> atlasBytes,
                                    std::shared_ptr<foundation::Object> atlasTexture) {
  rig::factory::GfxObject gfx;
  gfx.skeletonData = createInput(std::move(skeletonBytes));
  gfx.textureData = createInput(std::move(atlasBytes));
  gfx.textureAtlas = std::move(atlasTexture);
  readGfxObkect(gfx);
}

std::shared_ptr<host::zlib::AmfCompressedInput> ExtLumenFactory::createInput(std::vector<std::uint8_t> bytes) {
  return std::make_shared<host::zlib::AmfCompressedInput>(std::move(bytes));
}

std::vector<std::uint8_t> ExtLumenFactory::decompressBytes(std::vector<std::uint8_t> bytes) {
  host::zlib::AmfCompressedInput input(std::move(bytes));
  std::string out;
  // Block by block until the stream ends; the input's cap bounds the total.
  try {
    // The loop has no exit of its own; it ends when readBytes throws, and out keeps what was
    // appended until then.
    for (;;) input.readBytes(out, host::zlib::AmfCompressedInput::CHUNK);
  } catch (const host::zlib::InputError& e) {
    // The normal end of the stream is told from a broken one by this exact message, so the two
    // must change together. Other errors are passed on and the bytes gathered so far are dropped.
    if (std::string_view(e.what()) != "Data end") throw;
  }
  return std::vector<std::uint8_t>(out.begin(), out.end());
}

bool ExtLumenFactory::loadSkeletonFiles(const std::string& folder, const std::string& name) {
  std::vector<std::uint8_t> ske, atlas, png;
  const std::string base = folder + "/" + name;
  _loadError.clear();
  // The first file that fails ends the loop, so the error names that one, even when later ones are
  // bad too.
  for (auto [suffix, bytes] : {std::pair{".ske", &ske}, std::pair{".atlas", &atlas}, std::pair{".png", &png}}) {
    _loadError = readFile(base + suffix, *bytes);
    if (!_loadError.empty()) {
      Cc::errorch("ExtLumenFactory", "Skeleton files of " + name + ": " + _loadError);
      return false;
    }
  }
  try {
    // The picture is decoded before the skeleton is parsed, so an unreadable one stops the load
    // while the factory has still received nothing.
    auto native = host::engine::Texture::fromPng(png);
    if (!native) {
      _loadError = "unreadable atlas picture " + base + ".png";
      Cc::errorch("ExtLumenFactory", "Unreadable atlas picture " + base + ".png");
      return false;
    }
    auto texture = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
    gfxParseFiles(std::move(ske), std::move(atlas), texture);
  } catch (const std::exception& e) {
    _loadError = base + ".ske or .atlas: " + e.what();
    Cc::errorch("ExtLumenFactory", "Unreadable skeleton " + name + ": " + e.what());
    return false;
  }
  return true;
}

}  // namespace vantrel::loader
