#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "host/engine/Matrix4x4.h"
#include "host/engine/Vector3.h"

namespace host::engine {

class SceneObject;

// The placement of one scene object: local position, scale and Euler
// rotation (degrees) under its parent's transform; the world placement is
// derived on demand and cached until something above it changes.
class Transform {
 public:
  explicit Transform(SceneObject& owner);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  SceneObject& sceneObject() const { return _owner; }

  // Parents this transform under another (null: the scene root), keeping its
  // local values. Parenting under itself or a descendant is refused
  // (ArgumentError); a destroyed object is left where it is.
  void setParent(Transform* parent);
  Transform* parent() const { return _parent; }
  std::size_t childCount() const { return _children.size(); }
  Transform* child(std::size_t index) const;
  // Room for this many children, so that adding them later allocates nothing.
  void reserveChildren(std::size_t count) { _children.reserve(count); }

  const Vector3& localPosition() const { return _localPosition; }
  void setLocalPosition(const Vector3& p);
  const Vector3& localScale() const { return _localScale; }
  void setLocalScale(const Vector3& s);
  const Vector3& localEulerAngles() const { return _localEuler; }
  void setLocalEulerAngles(const Vector3& degrees);

  // World placement.
  Vector3 position() const;
  void setPosition(const Vector3& world);
  // World rotation as Euler degrees (approximate under non-uniform scale).
  Vector3 eulerAngles() const;
  // Places the transform at a world position with a world rotation.
  void setPositionAndRotation(const Vector3& world, const Vector3& worldEulerDegrees);

  // Point conversion between local and world space.
  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // Set by every change of this transform or of one above it; cleared only by
  // whoever watches it.
  bool hasChanged() const { return _hasChanged; }
  void setHasChanged(bool value);

 private:
  friend class SceneObject;
  friend class Scene;
  void invalidate();
  // Takes the object out of its parent's children (or the scene's roots) and
  // hands back the reference that kept it there.
  std::shared_ptr<SceneObject> detachFromParent();

  SceneObject& _owner;
  Transform* _parent = nullptr;
  std::size_t _siblingIndex = 0;  // in the parent's children or the scene's roots
  // Children keep their scene objects alive while they are in the tree.
  std::vector<std::shared_ptr<SceneObject>> _children;
  Vector3 _localPosition;
  Vector3 _localScale{1, 1, 1};
  Vector3 _localEuler;
  mutable Matrix4x4 _world;
  mutable bool _worldDirty = true;
  bool _hasChanged = true;
};

}  // namespace host::engine
