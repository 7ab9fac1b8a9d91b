#pragma once
#include <string>

#include "foundation/geom/Rectangle.h"

namespace rig::textures {

// An atlas as the armatures see it: regions by name, a name, disposal.
class ITextureAtlas {
 public:
  virtual ~ITextureAtlas() = default;
  virtual void dispose() = 0;
  // Null when the atlas has no region of that name.
  virtual const foundation::geom::Rectangle* getRegion(const std::string& name) const = 0;
  virtual const std::string& name() const = 0;
};

}  // namespace rig::textures
