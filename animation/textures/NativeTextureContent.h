#pragma once
#include <memory>

#include "foundation/Object.h"

namespace lumen::textures {
class NativeTextureWrapper;
}

namespace rig::textures {

// A bundle's atlas picture handed over as an engine texture, not yet a
// display-list texture: the factory makes one from it.
class NativeTextureContent : public foundation::Object {
 public:
  explicit NativeTextureContent(std::shared_ptr<lumen::textures::NativeTextureWrapper> wrapper_)
      : wrapper(std::move(wrapper_)) {}

  std::shared_ptr<lumen::textures::NativeTextureWrapper> wrapper;
};

}  // namespace rig::textures
