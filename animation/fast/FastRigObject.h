#pragma once
#include <string>

#include "foundation/Value.h"
#include "foundation/geom/Matrix.h"

namespace rig::core {
class BaseArmature;
}

namespace rig::fast {

class FastBone;

// What bones and slots share: name, user data, global matrix, owner,
// visibility and parent bone.
class FastRigObject {
 public:
  FastRigObject() = default;
  FastRigObject(const FastRigObject&) = delete;
  FastRigObject& operator=(const FastRigObject&) = delete;
  virtual ~FastRigObject() = default;

  virtual void setParent(FastBone* value) { _parent = value; }
  virtual void dispose();
  virtual const std::string& name() const { return _name; }
  virtual void setName(const std::string& value) { _name = value; }
  virtual foundation::geom::Matrix* globalTransformMatrix() const { return _globalTransformMatrix; }
  virtual void setVisible(bool value) { _visible = value; }

  bool visible() const { return _visible; }
  FastBone* parent() const { return _parent; }

  foundation::Value userData;
  core::BaseArmature* armature = nullptr;

 protected:
  std::string _name;
  // Own matrix; a slot playing from a cache points at the cache's instead.
  foundation::geom::Matrix _ownMatrix;
  foundation::geom::Matrix* _globalTransformMatrix = &_ownMatrix;
  bool _visible = true;
  FastBone* _parent = nullptr;
};

}  // namespace rig::fast
