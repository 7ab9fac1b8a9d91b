/*
 * Owns the bytes it serves, moved in from a vector or copied from a view, so the caller's view
 * need not outlive it.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/zlib/IDataInput.h"

namespace host::zlib {

// Bytes handed out as they are, without decompression.
class BytesInput : public IDataInput {
 public:
  explicit BytesInput(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
  explicit BytesInput(std::string_view bytes) : _bytes(bytes.begin(), bytes.end()) {}

 protected:
  bool fill(const std::uint8_t*& begin, const std::uint8_t*& end) override;

 private:
  std::vector<std::uint8_t> _bytes;
  // Set by the first fill(), even for empty bytes.
  bool _given = false;
};

}  // namespace host::zlib
