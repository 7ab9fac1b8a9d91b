#pragma once
// Skeleton bundles for the factory and runtime tests: written from source
// text by our encoder (skeleton and atlas streams, the atlas painted into an
// engine texture), or read from the demo content folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "animation/factory/GfxObject.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "host/zlib/AmfCompressedInput.h"

namespace animtest {

inline std::shared_ptr<lumen::textures::LumenTexture> textureOf(int width, int height,
                                                                const std::vector<std::uint8_t>& rgba) {
  auto native = host::engine::Texture::fromPixels(width, height, rgba, host::engine::Texture::RowOrder::TopRowFirst);
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
}

// A bundle from a skeleton source, as the resources subsystem hands it over.
inline rig::factory::GfxObject bundleFromSource(const std::string& text) {
  const contenttools::SourceNode skeleton = contenttools::parseRigSource(text, "test");
  const auto layout = contenttools::layoutAtlas(skeleton);
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(contenttools::encodeSkeleton(skeleton));
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(contenttools::encodeAtlas(skeleton, layout));
  gfx.textureAtlas = textureOf(layout.width, layout.height, contenttools::paintAtlas(layout));
  return gfx;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo bundle <folder>/<name>.ske, .atlas and .png.
inline rig::factory::GfxObject demoBundle(const std::filesystem::path& folder, const std::string& name) {
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(readBytes(folder / (name + ".ske")));
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(readBytes(folder / (name + ".atlas")));
  const auto png = readBytes(folder / (name + ".png"));
  auto native = host::engine::Texture::fromPng(png);
  gfx.textureAtlas = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  return gfx;
}

// Every demo skeleton's name, sorted.
inline std::vector<std::string> demoSkeletonNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".ske") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace animtest
