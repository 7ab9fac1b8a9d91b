#pragma once
#include <memory>

#include "display/textures/SubTexture.h"

namespace lumen::textures {

// The one sub-texture that every scale-9 region is written into, rewritten in
// place for each piece so that drawing the pieces allocates no texture.
class Scale9FakeTexture : public SubTexture {
 public:
  // region: in the texture's own unrotated pixels; frame may be null.
  void updateFakeTexture(const std::shared_ptr<LumenTexture>& texture, const foundation::geom::Rectangle& region,
                         const foundation::geom::Rectangle* frame);
};

}  // namespace lumen::textures
