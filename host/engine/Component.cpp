/*
 * Ties a component to its scene object: registration for frame steps lasts until destruction,
 * while setEnabled() flips a flag and marks the scene changed.
 */
#include "host/engine/Component.h"

#include "host/engine/Scene.h"
#include "host/engine/SceneObject.h"

namespace host::engine {

Component::Component(SceneObject& owner, bool receivesFrameSteps) : _owner(owner) {
  // An owner without a scene at this point leaves the component unregistered for good.
  if (receivesFrameSteps && owner.scene()) {
    owner.scene()->registerComponent(this);
    _registered = true;
  }
}

Component::~Component() {
  if (_registered && _owner.scene()) _owner.scene()->unregisterComponent(this);
}

void Component::setEnabled(bool value) {
  if (value == _enabled) return;
  _enabled = value;
  Scene::markChanged();
}

Transform& Component::transform() const { return _owner.transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _owner.activeInHierarchy(); }

}  // namespace host::engine
