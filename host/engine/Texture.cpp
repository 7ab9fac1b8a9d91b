/*
 * Creates textures from raw pixels, encoded images or DXT5 blocks, and manages the native copy a
 * back-end makes of them. The image factories decode and then go through fromPixels(), which
 * checks the size and puts the bottom row first. A handle of 0 means there is no native copy;
 * replacing pixels, destroying and destruction all go through release(), which brings the handle
 * back to 0.
 */
#include "host/engine/Texture.h"

#include <cstring>
#include <string>

#include "foundation/errors/ArgumentError.h"
#include "host/engine/Engine.h"
#include "host/engine/ImageDecoder.h"
#include "host/engine/Png.h"
#include "host/engine/Scene.h"

namespace host::engine {

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             RowOrder order) {
  // The sides are tested before the casts, and the product is formed in size_t so that large sizes
  // do not overflow int. The length must match exactly: 2 x 3 needs 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw foundation::errors::ArgumentError("Texture pixels do not match the size " + std::to_string(width) + " x " +
                                            std::to_string(height));
  }
  std::vector<std::uint8_t> data(rgba.begin(), rgba.end());
  if (order == RowOrder::TopRowFirst) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle. With a height of 3 only rows 0 and 2 change
    // places and row 1 stays.
    for (int y = 0; y < height / 2; ++y) {
      std::uint8_t* a = data.data() + row * y;
      std::uint8_t* b = data.data() + row * (height - 1 - y);
      std::memcpy(tmp.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, tmp.data(), row);
    }
  }
  return std::make_shared<Texture>(width, height, Format::RGBA32, std::move(data));
}

std::shared_ptr<Texture> Texture::fromPng(std::span<const std::uint8_t> bytes) {
  auto image = Png::decode(bytes);
  if (!image) return nullptr;
  return fromPixels(image->width, image->height, image->rgba, RowOrder::TopRowFirst);
}

std::shared_ptr<Texture> Texture::fromImage(std::span<const std::uint8_t> bytes) {
  auto image = ImageDecoder::decode(bytes);
  if (!image) return nullptr;
  return fromPixels(image->width, image->height, image->rgba, RowOrder::TopRowFirst);
}

std::shared_ptr<Texture> Texture::fromDxt5(int width, int height, std::span<const std::uint8_t> blocks) {
  if (!supportsDxt5() || width <= 0 || height <= 0) return nullptr;
  // Blocks cover 4 x 4 pixels in 16 bytes, and partial blocks count as whole: 5 x 4 pixels take 2
  // * 1 * 16 = 32 bytes.
  const std::size_t size = static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * 16;
  // The blocks may be followed by other bytes (they stand at the front of a
  // reused buffer).
  if (blocks.size() < size) return nullptr;
  return std::make_shared<Texture>(width, height, Format::DXT5,
                                   std::vector<std::uint8_t>(blocks.begin(), blocks.begin() + size));
}

bool Texture::supportsDxt5() {
  Engine* e = Engine::tryCurrent();
  return e && e->supportsDxt5();
}

void Texture::replacePixels(int width, int height, std::span<const std::uint8_t> rgba, RowOrder order) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw foundation::errors::ArgumentError("Texture pixels do not match the size " + std::to_string(width) + " x " +
                                            std::to_string(height));
  }
  // Comes after the size check, so a call that throws leaves the old pixels and native copy
  // untouched.
  release();
  _width = width;
  _height = height;
  _format = Format::RGBA32;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // The resize may move or overwrite the old bytes, so rgba must not point into this texture's own
  // data.
  _data.resize(rgba.size());
  for (int y = 0; y < height; ++y) {
    // Flips while copying: with a height of 3 and the top row first, stored row 0 comes from row
    // 2.
    const int from = order == RowOrder::TopRowFirst ? height - 1 - y : y;
    std::memcpy(_data.data() + row * static_cast<std::size_t>(y), rgba.data() + row * static_cast<std::size_t>(from),
                row);
  }
  Scene::markChanged();
}

Texture::Texture(int width, int height, Format format, std::vector<std::uint8_t> data)
    : _width(width), _height(height), _format(format), _data(std::move(data)) {}

Texture::~Texture() { release(); }

void Texture::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  release();
  // Swapping with an empty vector gives the memory back, which clear() would not do. Width and
  // height keep their values, so readers must check destroyed() before indexing the data.
  std::vector<std::uint8_t>().swap(_data);
  Scene::markChanged();
}

void Texture::setNativeHandle(std::uint32_t handle, std::uint64_t engineSerial) {
  _handle = handle;
  _engineSerial = engineSerial;
}

void Texture::release() {
  if (!_handle) return;
  // Only the engine that made the native texture can free it; once it is
  // gone, so is the native texture.
  Engine* e = Engine::tryCurrent();
  // The serial tells engines apart, since a later engine could use the same handle number for a
  // different texture.
  if (e && e->serial() == _engineSerial) e->releaseTexture(_handle);
  _handle = 0;
}

}  // namespace host::engine
