#pragma once
#include <memory>

#include "foundation/Object.h"

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::graphics {

// Hands out the friends' pictures shown on milk stones. So far only the
// call the level cell keys make; the pictures come with the board view.
class StoneFriendManager : public foundation::Object {
 public:
  ~StoneFriendManager() override;

  // A picture for a milk stone; none while no picture is loaded.
  virtual std::shared_ptr<lumen::textures::LumenTexture> generateFriend();
  // Makes the active picture lists fresh copies of the full ones; nothing
  // to copy yet.
  virtual void reset() {}
};

}  // namespace vantrel::graphics
