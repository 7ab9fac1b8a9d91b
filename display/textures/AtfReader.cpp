/*
 * Parses the start of an ATF file held in a shared byte buffer. readHeader must run first: it
 * fills in format, size and mip count and sets dataOffset, where getDxtOffset then reads the
 * length of the first block and getDxtBytes takes its bytes. Header positions count from offset,
 * while the block offset handed out counts from the start of the buffer.
 */
#include "display/textures/AtfReader.h"

#include <cstring>

#include "foundation/errors/ArgumentError.h"

namespace lumen::textures {

namespace {
[[noreturn]] void fail(const char* message) { throw foundation::errors::ArgumentError(message, ""); }
}  // namespace

AtfReader::AtfReader(Bytes data_, int offset_) : data(std::move(data_)), offset(offset_) {}

std::uint8_t AtfReader::byteAt(std::size_t position) const {
  if (!data || offset < 0 || static_cast<std::size_t>(offset) + position >= data->size())
    fail("Unexpected end of ATF data");
  return (*data)[static_cast<std::size_t>(offset) + position];
}

void AtfReader::readHeader() {
  if (!data || offset < 0 || data->size() < static_cast<std::size_t>(offset) + 3 || byteAt(0) != 'A' ||
      byteAt(1) != 'T' || byteAt(2) != 'F')
    fail("ATF signature not found");
  // A byte 6 of 255 marks the longer header: its fields start at 12 and dataOffset becomes 16.
  // Otherwise they start at 6 and dataOffset is 10.
  std::size_t fields = 6;
  if (byteAt(6) == 255) {
    version = byteAt(7);
    fields = 12;
  } else {
    version = 0;
  }
  format = byteAt(fields) & 0x7f;
  const int log2Width = byteAt(fields + 1);
  const int log2Height = byteAt(fields + 2);
  mipCount = byteAt(fields + 3);
  if (log2Width > MAX_LOG2_SIZE || log2Height > MAX_LOG2_SIZE) fail("ATF texture size out of range");
  width = 1 << log2Width;
  height = 1 << log2Height;
  dataOffset = static_cast<int>(fields + 4);
}

std::optional<AtfOffsetData> AtfReader::getDxtOffset() const {
  if (mipCount <= 0) return std::nullopt;
  const std::size_t at = static_cast<std::size_t>(dataOffset);
  const std::size_t lengthBytes = version != 0 ? 4 : 3;
  const std::size_t total = data ? data->size() : 0;
  if (static_cast<std::size_t>(offset) + at + lengthBytes > total) fail("Block length exceeds ATF file length");
  std::uint64_t length = 0;
  // The length is big-endian: the bytes 0, 1, 0 give 256.
  for (std::size_t i = 0; i < lengthBytes; ++i) length = (length << 8) | byteAt(at + i);
  const std::uint64_t start = static_cast<std::uint64_t>(offset) + at + lengthBytes;
  if (start + length > total) fail("Block length exceeds ATF file length");
  if (length == 0) return std::nullopt;
  return AtfOffsetData{static_cast<int>(start), static_cast<int>(length)};
}

AtfReader::Bytes AtfReader::getDxtBytes(bool useSelfBuffer) {
  const std::optional<AtfOffsetData> block = getDxtOffset();
  if (!block) return nullptr;
  const auto* begin = data->data() + block->offset;
  if (!useSelfBuffer) return std::make_shared<std::vector<std::uint8_t>>(begin, begin + block->length);
  // Source and target can overlap, hence memmove. The front of the file is overwritten, so the
  // block cannot be located again from this buffer.
  std::memmove(data->data(), begin, static_cast<std::size_t>(block->length));
  return data;
}

}  // namespace lumen::textures
