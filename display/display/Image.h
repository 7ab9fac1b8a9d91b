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

}  // namespace lumen::display
