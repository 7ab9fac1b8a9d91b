#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace lumen::textures {
class NativeTextureWrapper;
}

namespace vantrel::loader {

// What a loader hands over for a picture, read the same way by every
// decoder of pictures by address.
class LoadedPicture {
 public:
  LoadedPicture() = delete;

  // The engine texture's wrapper, bare or in a bundle's content box; null
  // for anything else.
  static std::shared_ptr<lumen::textures::NativeTextureWrapper> nativeTexture(const foundation::Value& item);
  // The text form of what arrived instead of a picture, short enough for a log.
  static std::string describe(const foundation::Value& item);
};

}  // namespace vantrel::loader
