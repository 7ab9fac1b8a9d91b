#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Rectangle.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class Material;
class Texture;
}  // namespace host::engine

namespace lumen::textures {

class NativeTextureWrapper;
class SubTexture;

// What images and batches draw with: a native texture (ConcreteTexture) or a
// rectangle of one (SubTexture). Corners in the order bottom-left,
// bottom-right, top-left, top-right; UVs with v measured upwards.
class LumenTexture : public foundation::Object {
 public:
  using MaterialPtr = std::shared_ptr<host::engine::Material>;
  using UVs = std::array<host::engine::Vector2, 4>;
  using Corners = std::array<host::engine::Vector3, 4>;

  LumenTexture();
  ~LumenTexture() override;

  virtual void dispose() {}
  virtual void backgroundMode() {}
  virtual const MaterialPtr& getSharedMaterial(std::string_view blendMode);
  virtual const MaterialPtr& getSharedMaterialForMaskID(std::string_view blendMode, int maskId);
  virtual LumenTexture* concrateTexture() { return nullptr; }
  virtual const foundation::geom::Rectangle* frame() const { return nullptr; }
  virtual const foundation::geom::Rectangle* region() const { return nullptr; }
  // The full texture: (0,0), (1,0), (0,1), (1,1).
  virtual const UVs& getUVs();
  virtual host::engine::Texture* texture() const = 0;
  virtual float width() const = 0;
  virtual float height() const = 0;
  virtual float scale() const { return 1; }
  virtual std::string format() const = 0;
  virtual bool mipMapping() const { return false; }
  virtual bool premultipliedAlpha() const { return false; }

  // Built from width and height on the first request, then kept.
  const Corners& originVerticles();

  // A sub-texture of a new concrete texture, covering it and owning it.
  static std::shared_ptr<SubTexture> fromBitmapData(const std::shared_ptr<NativeTextureWrapper>& texture,
                                                    bool generateMipMaps = false, bool optimizeForRenderTexture = false,
                                                    float scale = 1);
  // The first DXT5 block of an ATF file straight to the GPU. The block is
  // moved to the front of data (which stops being an ATF file). Null, with
  // the file left whole, when it holds no block, the back-end takes no DXT5
  // textures or the block is shorter than the image. Reader errors pass
  // through. Only data is used.
  static std::shared_ptr<SubTexture> fromAtfData(const std::shared_ptr<std::vector<std::uint8_t>>& data,
                                                 const std::shared_ptr<std::vector<std::uint8_t>>& alphaData = nullptr,
                                                 float scale = 1, bool generateMipMaps = false,
                                                 bool optimizeForRenderTexture = false);
  // region (rewritten in place) in the parent's upright image coordinates.
  static std::shared_ptr<SubTexture> fromTexture(const std::shared_ptr<LumenTexture>& texture,
                                                 foundation::geom::Rectangle* region = nullptr,
                                                 const foundation::geom::Rectangle* frame = nullptr);

 protected:
  static const MaterialPtr sNoMaterial;
  std::unique_ptr<Corners> mOriginVerticles;
};

}  // namespace lumen::textures
