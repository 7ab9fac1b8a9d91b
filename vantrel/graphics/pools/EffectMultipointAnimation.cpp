/*
 * Shows one playing armature at many points at once. play hides the armature's own sprite and
 * keeps its mesh and material; addRenderPoint makes a scene object that draws them at a given
 * place. The juggler calls advanceTime, which passes the armature's current mesh to every point.
 * play must come before addRenderPoint, or the points start without mesh and material.
 */
#include "vantrel/graphics/pools/EffectMultipointAnimation.h"

#include "animation/core/BaseArmature.h"
#include "display/animation/Juggler.h"
#include "display/animation/JugglerLifetime.h"
#include "display/display/BaseMeshSprite.h"
#include "foundation/errors/Error.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::pools {

// Scale, then rotation, then translation, so the position itself is neither scaled nor turned.
// With scale 2, a quarter turn and position (10, 5), the point (1, 0) goes to (2, 0), (0, 2) and
// finally (10, 7). A scale of 0 has no inverse.
EffectMultipointDrawData::EffectMultipointDrawData(const foundation::geom::Point& position, float rotation,
                                                   float scaleX, float scaleY) {
  transformMatrix.identity();
  transformMatrix.scale(scaleX, scaleY);
  transformMatrix.rotate(rotation);
  transformMatrix.translate(position.x, position.y);
  invertTransformMatrix = transformMatrix;
  invertTransformMatrix.invert();
}

EffectMultipointAnimation::EffectMultipointAnimation(std::string id) : EffectAnimation(std::move(id)) {}

EffectMultipointAnimation::~EffectMultipointAnimation() {
  leaveJuggler();
  for (auto& object : _objects) object->destroy();
}

void EffectMultipointAnimation::leaveJuggler() {
  // Leaves the juggler that was joined, which need not be the current one. An expired lifetime
  // means that juggler is gone and its pointer must not be used.
  if (_juggler && !_jugglerLifetime.expired()) _juggler->remove(this);
  _juggler = nullptr;
  _jugglerLifetime.reset();
}

// Throws when the clip holds no armature as well as when its display is not a mesh sprite.
void EffectMultipointAnimation::play() {
  EffectAnimation::play();
  ArmaturePoolObject* holder = armature();
  auto* sprite = holder && holder->armature()
                     ? dynamic_cast<lumen::display::BaseMeshSprite*>(holder->armature()->display())
                     : nullptr;
  if (!sprite) {
    // Back to the pools first, so that the failure loses neither the clip nor its armature.
    EffectAnimation::clean();
    throw foundation::errors::Error("Multipoint animation suppors only mesh armatures");
  }
  mMeshSprite = sprite;
  // Only the copies at the points are to be seen, not the armature itself.
  mMeshSprite->visible(false);
  mMesh = mMeshSprite->meshPtr();
  mMaterial = mMeshSprite->getMaterial();
  // A replay keeps its place in a living juggler; a dead one is forgotten so that the current one
  // can be joined.
  if (_juggler && _jugglerLifetime.expired()) _juggler = nullptr;
  if (!_juggler) {
    _juggler = lumen::animation::Juggler::current();
    if (_juggler) {
      _jugglerLifetime = lumen::animation::jugglerLifetime(_juggler);
      _juggler->add(this);
    }
  }
}

// The points stay visible with the last mesh they were given.
void EffectMultipointAnimation::stop() {
  EffectAnimation::stop();
  leaveJuggler();
}

void EffectMultipointAnimation::clean() {
  // Must happen before the base clean gives the armature away, or its next user would get an
  // invisible one. The points are not removed here; that is left to clear.
  if (mMeshSprite) mMeshSprite->visible(true);
  mMeshSprite = nullptr;
  EffectAnimation::clean();
  leaveJuggler();
}

// The time is not needed: the armature is advanced through its own entry in the juggler.
void EffectMultipointAnimation::advanceTime(float /*time*/) {
  if (!mMeshSprite) return;
  // The armature may swap its mesh between frames; every point follows it.
  const std::shared_ptr<host::engine::Mesh>& mesh = mMeshSprite->meshPtr();
  for (host::engine::MeshFilter* filter : _filters) filter->setMesh(mesh);
}

void EffectMultipointAnimation::addRenderPoint(const EffectMultipointDrawData& point) {
  _emitPoint.push_back(point);
  // Splits the matrix into the translation and rotation set below. The factor 57.29578 turns
  // radians into degrees, so a rotation of 1.5708 becomes about -90.
  _helper.matrix(point.transformMatrix);
  auto object = host::engine::SceneObject::create("effectPoint");
  auto* filter = object->addComponent<host::engine::MeshFilter>();
  filter->setMesh(mMesh);
  auto* renderer = object->addComponent<host::engine::MeshRenderer>();
  renderer->setSharedMaterial(mMaterial);
  renderer->setSortingLayerID(sortingLayer());
  host::engine::Transform& transform = object->transform();
  // As children of the clip's scene object, the points move along with the clip.
  transform.setParent(&sceneObject().transform());
  transform.setLocalPosition(host::engine::Vector3{_helper.translate[0], _helper.translate[1], _helper.translate[2]});
  // A turn about (0, 0, -1): the scene's z points away from the board.
  transform.setLocalEulerAngles(host::engine::Vector3{0, 0, -_helper.rotation * 57.29578f});
  transform.setLocalScale(host::engine::Vector3{1, 1, 1});
  // The three lists grow together, one entry per point, and share their indices.
  _filters.push_back(filter);
  _renderers.push_back(renderer);
  _objects.push_back(std::move(object));
}

void EffectMultipointAnimation::clear() {
  _emitPoint.clear();
  for (auto& object : _objects) object->destroy();
  _objects.clear();
  // advanceTime goes through these plain pointers, so they must not remain once their objects are
  // destroyed.
  _filters.clear();
  _renderers.clear();
}

}  // namespace vantrel::graphics::pools
