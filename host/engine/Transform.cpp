/*
 * Keeps the tree of transforms and computes world matrices only when they are asked for. Parents
 * own their children's scene objects, while the scene takes those without a parent, so reparenting
 * passes a shared pointer from one holder to the other. Every change of placement ends in
 * invalidate(), which marks the subtree dirty, and localToWorldMatrix() later rebuilds what is
 * needed from the top down.
 */
#include "host/engine/Transform.h"

#include "foundation/errors/ArgumentError.h"
#include "host/engine/Scene.h"
#include "host/engine/SceneObject.h"

namespace host::engine {

Transform::Transform(SceneObject& owner) : _owner(owner) {}

Transform::~Transform() = default;

Transform* Transform::child(std::size_t index) const {
  return index < _children.size() ? &_children[index]->transform() : nullptr;
}

// Fills the gap with the last child instead of shifting the rest, so removal takes constant time
// but changes sibling order: removing B from A, B, C, D leaves A, D, C. The returned pointer keeps
// the object alive until it has a new holder.
std::shared_ptr<SceneObject> Transform::detachFromParent() {
  std::shared_ptr<SceneObject> self;
  if (_parent) {
    auto& list = _parent->_children;
    self = std::move(list[_siblingIndex]);
    // The last child needs no filling, and moving it onto itself is avoided.
    if (_siblingIndex + 1 != list.size()) {
      list[_siblingIndex] = std::move(list.back());
      list[_siblingIndex]->transform()._siblingIndex = _siblingIndex;
    }
    list.pop_back();
    _parent = nullptr;
  } else if (Scene* scene = _owner.scene()) {
    self = scene->removeRoot(&_owner);
  }
  return self;
}

void Transform::setParent(Transform* parent) {
  if (parent == _parent || _owner.destroyed()) return;
  if (parent && parent->_owner.destroyed()) return;
  // Walks up from the new parent before anything is detached, so a refused cycle leaves the tree
  // as it was.
  for (Transform* t = parent; t; t = t->_parent) {
    if (t == this) throw foundation::errors::ArgumentError("A transform cannot be parented under itself or a descendant");
  }
  std::shared_ptr<SceneObject> self = detachFromParent();
  // An object held by neither a parent nor the scene gets its pointer from itself, which requires
  // that a shared_ptr already owns it.
  if (!self) self = _owner.shared_from_this();
  if (parent) {
    _parent = parent;
    _siblingIndex = parent->_children.size();
    parent->_children.push_back(std::move(self));
  } else if (Scene* scene = _owner.scene()) {
    scene->addRoot(std::move(self));
  }
  // The local values are kept, so the world placement follows the new parent and has to be
  // computed again.
  invalidate();
}

void Transform::invalidate() {
  Scene::markChanged();
  // A transform that is dirty and marked changed has all of its subtree so
  // (clearing hasChanged first brings the world placement up to date).
  if (_worldDirty && _hasChanged) return;
  _worldDirty = true;
  _hasChanged = true;
  for (auto& c : _children) c->transform().invalidate();
}

void Transform::setLocalPosition(const Vector3& p) {
  _localPosition = p;
  invalidate();
}

void Transform::setLocalScale(const Vector3& s) {
  _localScale = s;
  invalidate();
}

void Transform::setLocalEulerAngles(const Vector3& degrees) {
  _localEuler = degrees;
  invalidate();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (_worldDirty) {
    const Matrix4x4 local = Matrix4x4::trs(_localPosition, _localEuler, _localScale);
    // The recursion brings all dirty ancestors up to date first, so a clean transform never hangs
    // below a dirty one.
    _world = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldDirty = false;
  }
  return _world;
}

Vector3 Transform::position() const { return localToWorldMatrix().translation(); }

void Transform::setPosition(const Vector3& world) {
  // The wanted point is expressed in the parent's space, because only local values are stored.
  setLocalPosition(_parent ? _parent->localToWorldMatrix().inverse().multiplyPoint(world) : world);
}

Vector3 Transform::eulerAngles() const { return localToWorldMatrix().eulerDegrees(); }

void Transform::setPositionAndRotation(const Vector3& world, const Vector3& worldEuler) {
  if (_parent) {
    // Takes only the parent's rotation, without its scale or position. Under a parent turned 90
    // degrees about z, a world angle of 90 about z becomes a local angle of 0.
    const Matrix4x4 parentRotation = Matrix4x4::rotation(_parent->localToWorldMatrix().eulerDegrees());
    _localEuler = (parentRotation.inverse() * Matrix4x4::rotation(worldEuler)).eulerDegrees();
  } else {
    _localEuler = worldEuler;
  }
  // Also invalidates, which covers the angles written directly above.
  setPosition(world);
}

Vector3 Transform::transformPoint(const Vector3& local) const { return localToWorldMatrix().multiplyPoint(local); }

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  return localToWorldMatrix().inverse().multiplyPoint(world);
}

}  // namespace host::engine

namespace host::engine {

void Transform::setHasChanged(bool value) {
  // A transform that is not marked changed has its world placement up to
  // date: invalidate() relies on that to stop early.
  if (!value) localToWorldMatrix();
  // Setting true on a clean transform does not block later changes, as invalidate() stops early
  // only when both flags are set.
  _hasChanged = value;
}

}  // namespace host::engine
