/*
 * Runs one particle simulation and shows it at many places by giving each emit point a child scene
 * object that draws the shared mesh. The simulation itself stays in the base classes; this code
 * replaces the places where they would touch a single renderer. The emit lists are filled together
 * by addEmitPoint and emptied together by clear.
 */
#include "display/particles/PDParticleSystemOptimized.h"

#include "display/animation/Juggler.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::particles {

PDParticleSystemOptimized::PDParticleSystemOptimized(std::string_view config, TexturePtr texture_)
    : PDParticleSystem(config, ConfigOnly{}) {
  initFromConfig(std::move(texture_));
}

PDParticleSystemOptimized::~PDParticleSystemOptimized() = default;

std::shared_ptr<PDParticleSystemOptimized> PDParticleSystemOptimized::createParticleSystem(std::string_view config,
                                                                                           TexturePtr texture_,
                                                                                           float emitterX,
                                                                                           float emitterY) {
  auto system = std::make_shared<PDParticleSystemOptimized>(config, std::move(texture_));
  // These assignments must follow construction, which reads the configuration: set earlier, they
  // would be overwritten by it.
  system->mRadialAcceleration = -220;
  system->mStartSize = 15;
  system->mStartSizeVariance = 10;
  system->mEmitterXVariance = emitterX;
  system->mEmitterYVariance = emitterY;
  if (animation::Juggler* juggler = animation::Juggler::current()) juggler->add(system.get());
  return system;
}

// Left empty so that _filter and _renderer stay null and the system's own scene object draws
// nothing.
void PDParticleSystemOptimized::initComponents() {}

void PDParticleSystemOptimized::updateLayer() {
  for (host::engine::MeshRenderer* renderer : _renderers) renderer->setSortingLayerID(mLayer);
}

void PDParticleSystemOptimized::addEmitPoint(const foundation::geom::Point& point) {
  _emitPoint.push_back(point);
  auto object = host::engine::SceneObject::create("emitPoint");
  object->transform().setParent(&mSceneObject->transform());
  auto* filter = object->addComponent<host::engine::MeshFilter>();
  filter->setMesh(_mesh);
  auto* renderer = object->addComponent<host::engine::MeshRenderer>();
  renderer->setSharedMaterial(_material);
  // updateLayer reaches only renderers already in the list, so a new one takes the current layer
  // here.
  renderer->setSortingLayerID(mLayer);
  // The y axis is flipped for the engine: the point (10, 20) is placed at (10, -20, 0).
  object->transform().setLocalPosition(host::engine::Vector3{point.x, -point.y, 0});
  object->transform().setLocalScale(host::engine::Vector3{1, 1, 1});
  _renderers.push_back(renderer);
  _emitObjects.push_back(std::move(object));
}

// ParticleSystem::stop(true) ends up here too, so emit points must be added again after it.
void PDParticleSystemOptimized::clear() {
  PDParticleSystem::clear();
  _emitPoint.clear();
  for (auto& object : _emitObjects) object->destroy();
  _emitObjects.clear();
  _renderers.clear();
  _filters.clear();
}

}  // namespace lumen::particles
