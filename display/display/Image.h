#pragma once
#include <array>
#include <memory>

#include "display/display/Quad.h"
#include "host/engine/Vector2.h"

namespace lumen::textures {
class LumenTexture;
}

namespace lumen::display {

// A quad that shows a texture, exactly as large as the texture's region.
class Image : public Quad {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;
  using UVs = std::array<host::engine::Vector2, 4>;

  explicit Image(TexturePtr texture);
  // Without texture: initImage must follow before it is shown (pooled images).
  Image();
  ~Image() override;

  const MaterialPtr& getClippedMaterial(int maskId) override;
  const MaterialPtr& getNormalMaterial() override;
  // Row vertex (0..3) of the shared coordinate table, (0,0) top-left of the region.
  virtual void setTexCoordsTo(int vertex, float u, float v);
  // The mesh's UVs, in a shared list the next call overwrites.
  virtual const UVs& uv();

  void initImage(TexturePtr texture);
  textures::LumenTexture* texture() const { return mTexture.get(); }
  const TexturePtr& texturePtr() const { return mTexture; }
  // Throws "Texture can't be null" (id "Image").
  void texture(TexturePtr value);
  void forceUpdateTexture(TexturePtr value);
  void readjustSize();
  void setTexCoords(int vertex, const foundation::geom::Point& point) { setTexCoordsTo(vertex, point.x, point.y); }
  void applyUVChanges();

 protected:
  // Rows 0 and 3 of the stored coordinates turned into the region's UVs.
  static void computeUVs(const UVs& textureUVs, UVs& out);
  static std::array<std::array<float, 2>, 4> sTexCoords;

  TexturePtr mTexture;
  std::unique_ptr<UVs> mOwnUVs;  // a copy once applyUVChanges ran
};

// An image used only as a template for batching: position, rotation, scale
// and UVs live in its own fields, never in the scene object.
class QImage : public Image {
 public:
  explicit QImage(TexturePtr texture);

  float width() override { return mNativeWidth * mLocalScale.x; }
  void width(float value) override { mLocalScale.x = value / mNativeWidth; }
  float height() override { return mNativeHeight * mLocalScale.y; }
  void height(float value) override { mLocalScale.y = value / mNativeHeight; }
  float x() const override { return mLocalPosition.x; }
  void x(float value) override { mLocalPosition.x = value; }
  float y() const override { return -mLocalPosition.y; }
  void y(float value) override { mLocalPosition.y = -value; }
  float scaleX() const override { return mLocalScale.x; }
  void scaleX(float value) override { mLocalScale.x = value; }
  float scaleY() const override { return mLocalScale.y; }
  void scaleY(float value) override { mLocalScale.y = value; }
  float rotation() const override { return -mRotation; }
  void rotation(float radians) override { mRotation = -radians; }
  void setTexCoordsTo(int vertex, float u, float v) override;
  const UVs& uv() override { return mUV; }

  void applyUV();

 private:
  UVs mUV{};
  float mRotation = 0;
};

}  // namespace lumen::display
