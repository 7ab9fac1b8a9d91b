#pragma once
#include <memory>
#include <optional>

#include "display/textures/LumenTexture.h"

namespace lumen::textures {

// A rectangle of a parent texture, measured in pixels of the root native
// texture; a rotated one is stored turned 90 degrees clockwise.
class SubTexture : public LumenTexture {
 public:
  // region none: the whole parent.
  SubTexture(std::shared_ptr<LumenTexture> parentTexture, const foundation::geom::Rectangle* region,
             bool ownsParent = false, const foundation::geom::Rectangle* frame = nullptr, bool rotated = false);
  // Empty, for subclasses that fill the fields themselves.
  SubTexture();
  ~SubTexture() override;

  void dispose() override;
  void backgroundMode() override;
  const MaterialPtr& getSharedMaterial(std::string_view blendMode) override;
  const MaterialPtr& getSharedMaterialForMaskID(std::string_view blendMode, int maskId) override;
  LumenTexture* concrateTexture() override;
  const foundation::geom::Rectangle* frame() const override { return mFrame ? &*mFrame : nullptr; }
  const foundation::geom::Rectangle* region() const override { return &mRegion; }
  const UVs& getUVs() override;
  host::engine::Texture* texture() const override;
  float width() const override { return mWidth; }
  float height() const override { return mHeight; }
  std::string format() const override { return "SubTexture"; }

  LumenTexture* parent() const { return mParent.get(); }
  const std::shared_ptr<LumenTexture>& parentPtr() const { return mParent; }
  bool ownsParent() const { return mOwnsParent; }
  bool rotated() const { return mRotated; }

 protected:
  void updateUV();

  std::shared_ptr<LumenTexture> mParent;
  foundation::geom::Rectangle mRegion;
  std::optional<foundation::geom::Rectangle> mFrame;
  bool mRotated = false;
  bool mOwnsParent = false;
  std::unique_ptr<UVs> uvs;
  float mWidth = 0, mHeight = 0;
};

}  // namespace lumen::textures
