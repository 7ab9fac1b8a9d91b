#pragma once
#include <memory>
#include <vector>

#include "display/particles/PDParticleSystem.h"
#include "foundation/geom/Point.h"

namespace host::engine {
class SceneObject;
}

namespace lumen::particles {

// One Particle Designer simulation drawn at many emit points: the system has
// no renderer of its own, each emit point is a child scene object drawing the
// same mesh with the same material.
class PDParticleSystemOptimized : public PDParticleSystem {
 public:
  PDParticleSystemOptimized(std::string_view config, TexturePtr texture);
  ~PDParticleSystemOptimized() override;

  // Builds one with the glow's fixed accelerations and sizes and the given
  // variances, registered with the current display list's juggler.
  static std::shared_ptr<PDParticleSystemOptimized> createParticleSystem(std::string_view config, TexturePtr texture,
                                                                         float emitterX, float emitterY);

  void initComponents() override;
  void updateLayer() override;
  void clear() override;

  // point in display coordinates.
  void addEmitPoint(const foundation::geom::Point& point);
  const std::vector<foundation::geom::Point>& emitPoints() const { return _emitPoint; }
  const std::vector<host::engine::MeshRenderer*>& renderers() const { return _renderers; }

 private:
  std::vector<foundation::geom::Point> _emitPoint;
  std::vector<host::engine::MeshRenderer*> _renderers;
  std::vector<host::engine::MeshFilter*> _filters;
  std::vector<std::shared_ptr<host::engine::SceneObject>> _emitObjects;
};

}  // namespace lumen::particles
