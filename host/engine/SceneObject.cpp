#include "host/engine/SceneObject.h"

#include "host/engine/Component.h"
#include "host/engine/Engine.h"
#include "host/engine/Scene.h"
#include "foundation/memory/Recycler.h"

namespace host::engine {

std::shared_ptr<SceneObject> SceneObject::create(std::string_view name) {
  Scene& scene = Engine::current().scene();
  // Display objects come and go in play (effect tiles, flying texts): their
  // scene objects take recycled memory.
  auto object = foundation::memory::makeRecycled<SceneObject>(scene, name);
  scene.addRoot(object);
  Scene::markChanged();
  return object;
}

SceneObject::SceneObject(Scene& scene, std::string_view name) : _scene(&scene), _name(name), _transform(*this) {
  ++scene._objectCount;
}

SceneObject::~SceneObject() {
  // Only the scene's own teardown can drop a live object (destroy() first
  // takes it out of the tree); its components go with it.
  _components.clear();
  if (!_destroyed && _scene) --_scene->_objectCount;
}

void SceneObject::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  Scene::markChanged();
}

bool SceneObject::activeInHierarchy() const {
  if (_destroyed) return false;
  for (const Transform* t = &_transform; t; t = t->parent()) {
    if (!t->sceneObject()._active) return false;
  }
  return true;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  _components.push_back(std::move(component));
  Scene::markChanged();
}

void SceneObject::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  std::shared_ptr<SceneObject> self = shared_from_this();
  while (!_transform._children.empty()) _transform._children.back()->destroy();
  while (!_components.empty()) _components.pop_back();
  _transform.detachFromParent();
  if (_scene) --_scene->_objectCount;
  _scene = nullptr;
  Scene::markChanged();
}

}  // namespace host::engine
