#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/factory/DisplayFactory.h"

namespace host::zlib {
class AmfCompressedInput;
}

namespace vantrel::loader {

// The factory of a graphics bundle: display-list armatures from the bundle's
// skeleton and atlas files.
class ExtLumenFactory : public rig::factory::DisplayFactory {
 public:
  // Both byte blocks are zlib streams; the texture is the atlas picture.
  // A malformed stream throws its reader's error and registers nothing.
  void gfxParseFiles(std::vector<std::uint8_t> skeletonBytes, std::vector<std::uint8_t> atlasBytes,
                     std::shared_ptr<foundation::Object> atlasTexture);
  // A zlib stream (RFC 1950) read as it is inflated, 1,024 bytes at a time.
  static std::shared_ptr<host::zlib::AmfCompressedInput> createInput(std::vector<std::uint8_t> bytes);
  // The whole inflated stream at once; throws InputError on a broken stream
  // or one past AmfCompressedInput::MAX_INFLATED.
  static std::vector<std::uint8_t> decompressBytes(std::vector<std::uint8_t> bytes);
  // <folder>/<name>.ske, .atlas and .png, as the content pack writes them.
  // False (logged, and kept in loadError()) when a file is missing, larger
  // than MAX_FILE_BYTES or does not read.
  bool loadSkeletonFiles(const std::string& folder, const std::string& name);
  // Why the last loadSkeletonFiles failed; empty after one that succeeded.
  const std::string& loadError() const { return _loadError; }

  // A skeleton, atlas or atlas picture file larger than this is refused
  // before it is read.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 32u * 1024u * 1024u;

 private:
  std::string _loadError;
};

}  // namespace vantrel::loader
