#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host::engine {

// A native texture: RGBA pixels (8 bits a channel, not premultiplied) or DXT5
// blocks. Rows are stored bottom row first, so v = 0 is the bottom edge; the
// back-end uploads it when it first draws with it.
class Texture {
 public:
  enum class Format { RGBA32, DXT5 };
  enum class RowOrder { BottomRowFirst, TopRowFirst };

  // Copies width × height × 4 bytes (ArgumentError when the size does not match
  // or a side is not positive).
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             RowOrder order = RowOrder::BottomRowFirst);
  // Decodes a PNG file's bytes (through libpng); null when they do not decode.
  static std::shared_ptr<Texture> fromPng(std::span<const std::uint8_t> bytes);
  // Decodes PNG or JPEG bytes, told apart by their own signature (see
  // ImageDecoder); null when they do not decode.
  static std::shared_ptr<Texture> fromImage(std::span<const std::uint8_t> bytes);
  // DXT5 blocks of one mip level, as stored (top block row first; a material
  // mirrors v through the "_MainTex" texture scale). Null when the back-end
  // has no DXT5 support or the length does not match the size.
  static std::shared_ptr<Texture> fromDxt5(int width, int height, std::span<const std::uint8_t> blocks);
  // Whether the current back-end draws DXT5 textures.
  static bool supportsDxt5();

  Texture(int width, int height, Format format, std::vector<std::uint8_t> data);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return _width; }
  int height() const { return _height; }
  Format format() const { return _format; }
  // Empty for textures made at run time.
  const std::string& name() const { return _name; }
  void setName(std::string_view name) { _name.assign(name.data(), name.size()); }
  const std::vector<std::uint8_t>& data() const { return _data; }

  // New RGBA pixels (and size) for this texture, kept in place so that every
  // material holding it sees them; the back-end uploads them again when it
  // next draws with it. ArgumentError as fromPixels.
  void replacePixels(int width, int height, std::span<const std::uint8_t> rgba,
                     RowOrder order = RowOrder::BottomRowFirst);
  // Frees the native texture; materials that still hold it draw nothing.
  void destroy();
  bool destroyed() const { return _destroyed; }

  // For the back-end that uploaded it: its handle and the engine that owns it.
  std::uint32_t nativeHandle() const { return _handle; }
  void setNativeHandle(std::uint32_t handle, std::uint64_t engineSerial);

 private:
  void release();

  int _width;
  int _height;
  Format _format;
  std::vector<std::uint8_t> _data;
  std::string _name;
  bool _destroyed = false;
  std::uint32_t _handle = 0;
  std::uint64_t _engineSerial = 0;
};

}  // namespace host::engine
