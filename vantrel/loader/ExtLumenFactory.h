#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/factory/DisplayFactory.h"

namespace vantrel::loader {

// The factory of a graphics bundle: display-list armatures from the bundle's
// skeleton and atlas files.
class ExtLumenFactory : public rig::factory::DisplayFactory {
 public:
  // Both byte blocks are zlib streams; the texture is the atlas picture.
  // A malformed stream throws its reader's error and registers nothing.
  void gfxParseFiles(std::vector<std::uint8_t> skeletonBytes, std::vector<std::uint8_t> atlasBytes,
                     std::shared_ptr<foundation::Object> atlasTexture);
  // <folder>/<name>.ske, .atlas and .png, as the content pack writes them.
  // False (logged) when a file is missing or does not read.
  bool loadSkeletonFiles(const std::string& folder, const std::string& name);
};

}  // namespace vantrel::loader
