#pragma once

namespace host::engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. While it is enabled and its object is
// active in the hierarchy, the scene calls update() every frame and then,
// after every update of the frame, lateUpdate(). A component added during a
// frame takes part from the next one.
class Component {
 public:
  explicit Component(SceneObject& owner) : Component(owner, true) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void update() {}
  virtual void lateUpdate() {}

  bool enabled() const { return _enabled; }
  void setEnabled(bool value);
  SceneObject& sceneObject() const { return _owner; }
  Transform& transform() const;
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  // Built-in parts (mesh filter, renderer) have no frame steps and stay out
  // of the scene's update list.
  Component(SceneObject& owner, bool receivesFrameSteps);

 private:
  SceneObject& _owner;
  bool _enabled = true;
  bool _registered = false;
};

}  // namespace host::engine
