#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/textures/AtfOffsetData.h"

namespace lumen::textures {

// Reads the header of an ATF container and finds its first DXT block. Every
// read is checked against the end of the data: a short or lying file ends
// with an ArgumentError (empty id), never a read past the bytes.
class AtfReader {
 public:
  using Bytes = std::shared_ptr<std::vector<std::uint8_t>>;

  static constexpr int RGB888 = 0;
  static constexpr int RGBA8888 = 1;
  static constexpr int COMPRESSED = 2;
  static constexpr int RAW_COMPRESSED = 3;
  static constexpr int COMPRESSED_ALPHA = 4;
  static constexpr int RAW_COMPRESSED_ALPHA = 5;

  // Sides above 2^MAX_LOG2_SIZE are refused: no device draws them and the
  // pixel count would overflow.
  static constexpr int MAX_LOG2_SIZE = 15;

  AtfReader(Bytes data, int offset);

  void readHeader();
  std::optional<AtfOffsetData> getDxtOffset() const;
  // true: the block moves to the front of data (its length unchanged) and
  // data itself comes back; false: a new array holding exactly the block.
  Bytes getDxtBytes(bool useSelfBuffer);

  Bytes data;
  int offset = 0;
  int format = 0;
  int width = 0;
  int height = 0;
  int mipCount = 0;
  int version = 0;
  int dataOffset = 0;

 private:
  std::uint8_t byteAt(std::size_t position) const;
};

}  // namespace lumen::textures
