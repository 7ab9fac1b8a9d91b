#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures

namespace vantrel::ui {

// Texture atlases searched in turn for a texture by name, as one asset
// library holds them. The library that builds it also disposes it.
class AtlasArray : public foundation::Object {
 public:
  ~AtlasArray() override;

  // The first texture, in name order, of the first atlas; none when empty.
  virtual std::shared_ptr<lumen::textures::LumenTexture> getFirstTexture() const;
  // Disposes every atlas and empties the list.
  virtual void dispose();
  // From the first atlas that has it; when none has it, null if allowed,
  // else the missing-texture placeholder.
  virtual std::shared_ptr<lumen::textures::LumenTexture> getTexture(const std::string& name,
                                                                    bool allowNull = false) const;
  virtual void addAtlas(std::shared_ptr<lumen::textures::TextureAtlas> atlas);

  const std::vector<std::shared_ptr<lumen::textures::TextureAtlas>>& atlases() const { return _array; }

 private:
  std::vector<std::shared_ptr<lumen::textures::TextureAtlas>> _array;
};

}  // namespace vantrel::ui
