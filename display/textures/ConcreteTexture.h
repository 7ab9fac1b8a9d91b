#pragma once
#include <memory>

#include "display/textures/LumenTexture.h"

class MaterialManager;

namespace lumen::textures {

// Stands for one native texture (through its shared wrapper) and owns the
// materials made for it.
class ConcreteTexture : public LumenTexture {
 public:
  explicit ConcreteTexture(std::shared_ptr<NativeTextureWrapper> texture);
  ~ConcreteTexture() override;

  void dispose() override;
  void backgroundMode() override;
  const MaterialPtr& getSharedMaterial(std::string_view blendMode) override;
  const MaterialPtr& getSharedMaterialForMaskID(std::string_view blendMode, int maskId) override;
  LumenTexture* concrateTexture() override { return this; }
  host::engine::Texture* texture() const override;
  float width() const override;
  float height() const override;
  // Not available for native textures here (nothing asks for it).
  std::string format() const override;

  const std::shared_ptr<NativeTextureWrapper>& wrapper() const { return _texture; }
  MaterialManager& materialManager() const { return *mMaterialManager; }

 private:
  std::shared_ptr<NativeTextureWrapper> _texture;
  // Kept for reading size after the wrapper let go of it.
  std::shared_ptr<host::engine::Texture> mNative;
  MaterialPtr _material;
  std::unique_ptr<MaterialManager> mMaterialManager;
  bool _alphaMode = false;
};

}  // namespace lumen::textures
