#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/StageMatrixHelper.h"
#include "foundation/geom/Matrix.h"
#include "foundation/geom/Point.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace host::engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SceneObject;
}  // namespace host::engine

namespace lumen::animation {
class Juggler;
}

namespace lumen::display {
class BaseMeshSprite;
}

namespace vantrel::graphics::pools {

// One point of a multipoint clip: scaled, then rotated, then moved.
struct EffectMultipointDrawData {
  EffectMultipointDrawData(const foundation::geom::Point& position, float rotation, float scaleX, float scaleY);

  foundation::geom::Matrix transformMatrix;
  foundation::geom::Matrix invertTransformMatrix;
};

// A clip that draws its one cached-mesh armature at many points: each point
// is a scene object sharing the armature's mesh and material, so marking a
// whole board costs one armature.
class EffectMultipointAnimation : public EffectAnimation, public lumen::animation::IAnimatable {
 public:
  explicit EffectMultipointAnimation(std::string id);
  ~EffectMultipointAnimation() override;

  // Throws when the armature does not draw a single mesh.
  void play() override;
  void stop() override;
  // Keeps the points: the next user clears them.
  void clean() override;
  void advanceTime(float time) override;

  // Valid after play.
  void addRenderPoint(const EffectMultipointDrawData& point);
  void clear();

  std::size_t pointCount() const { return _emitPoint.size(); }
  const std::vector<host::engine::MeshRenderer*>& renderers() const { return _renderers; }
  const std::vector<std::shared_ptr<host::engine::SceneObject>>& pointObjects() const { return _objects; }

 private:
  void leaveJuggler();

  std::vector<EffectMultipointDrawData> _emitPoint;
  StageMatrixHelper _helper;
  std::vector<host::engine::MeshFilter*> _filters;
  std::vector<host::engine::MeshRenderer*> _renderers;
  std::vector<std::shared_ptr<host::engine::SceneObject>> _objects;
  std::shared_ptr<host::engine::Mesh> mMesh;
  std::shared_ptr<host::engine::Material> mMaterial;
  lumen::display::BaseMeshSprite* mMeshSprite = nullptr;
  // The clock it joined on play, and that clock's lifetime: a pooled clip
  // may still be on a layer, or in the pool, when a window's clock is gone.
  lumen::animation::Juggler* _juggler = nullptr;
  std::weak_ptr<const void> _jugglerLifetime;
};

}  // namespace vantrel::graphics::pools
