#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/engine/Transform.h"

namespace host::engine {

class Component;
class Scene;

// One object of the engine's scene: a name, an active flag, a transform and
// components. Made by create() under the scene root; the scene (through the
// parent's transform) keeps it alive until destroy(), after which the handle
// stays valid but empty (no components, out of the tree, destroyed() true).
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  // Needs an installed engine (Engine::current()).
  static std::shared_ptr<SceneObject> create(std::string_view name = {});

  SceneObject(Scene& scene, std::string_view name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return _name; }
  void setName(std::string_view name) { _name.assign(name.data(), name.size()); }
  bool activeSelf() const { return _active; }
  void setActive(bool value);
  // Active itself and every ancestor active.
  bool activeInHierarchy() const;

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  template <class T, class... A>
  T* addComponent(A&&... args) {
    auto c = std::make_unique<T>(*this, std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // The first component of the type, or null.
  template <class T>
  T* getComponent() const {
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return _components.size(); }

  // Destroys the components and every child object, and takes the object out
  // of the scene. A second call does nothing.
  void destroy();
  bool destroyed() const { return _destroyed; }
  Scene* scene() const { return _scene; }

 private:
  void attach(std::unique_ptr<Component> component);

  Scene* _scene;
  std::string _name;
  bool _active = true;
  bool _destroyed = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace host::engine
