/*
 * Owns the root objects, lists components and renderers by plain pointer, and runs the frame
 * steps. Roots and renderers store their own index, so removal swaps in the last entry and does
 * not keep the list's order. Components must keep theirs, so they are searched for and erased, or,
 * during a frame, replaced by null and compacted once both steps are done.
 */
#include "host/engine/Scene.h"

#include <algorithm>
#include <exception>

#include "foundation/Cc.h"
#include "host/engine/Component.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"

namespace host::engine {

Scene::Scene() = default;

Scene::~Scene() {
  while (!_roots.empty()) {
    // This copy keeps the object alive while destroy() takes it out of the root list.
    std::shared_ptr<SceneObject> last = _roots.back();
    last->destroy();
  }
}

void Scene::addRoot(std::shared_ptr<SceneObject> object) {
  object->transform()._siblingIndex = _roots.size();
  _roots.push_back(std::move(object));
}

std::shared_ptr<SceneObject> Scene::removeRoot(SceneObject* object) {
  // The index counts only if its slot really holds this object; otherwise nothing is removed and
  // null is returned. With roots A, B, C, removing A moves C to slot 0 and updates its index.
  const std::size_t i = object->transform()._siblingIndex;
  if (i >= _roots.size() || _roots[i].get() != object) return nullptr;
  std::shared_ptr<SceneObject> self = std::move(_roots[i]);
  if (i + 1 != _roots.size()) {
    _roots[i] = std::move(_roots.back());
    _roots[i]->transform()._siblingIndex = i;
  }
  _roots.pop_back();
  return self;
}

void Scene::registerComponent(Component* c) { _components.push_back(c); }

void Scene::unregisterComponent(Component* c) {
  auto it = std::find(_components.begin(), _components.end(), c);
  if (it == _components.end()) return;
  // Erasing during a step would shift later components down one slot, and the loop in runStep()
  // would skip one.
  if (_running) {
    *it = nullptr;
    _holes = true;
  } else {
    _components.erase(it);
  }
}

void Scene::registerRenderer(MeshRenderer* r) {
  r->_slot = _renderers.size();
  _renderers.push_back(r);
}

void Scene::unregisterRenderer(MeshRenderer* r) {
  const std::size_t i = r->_slot;
  if (i >= _renderers.size() || _renderers[i] != r) return;
  // If r is the last entry this assigns it to itself, and the pop still removes it.
  _renderers[i] = _renderers.back();
  _renderers[i]->_slot = i;
  _renderers.pop_back();
}

void Scene::runFrameSteps() {
  if (_running) return;  // a component cannot run a frame inside a frame
  _running = true;
  // Taken once for both steps, so a component added in update() does not get a lateUpdate() in the
  // same frame.
  const std::size_t count = _components.size();
  runStep(false, count);
  runStep(true, count);
  _running = false;
  if (_holes) compact();
}

void Scene::runStep(bool late, std::size_t n) {
  // Goes by index because a component added during the step may make the vector reallocate.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = _components[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    // A failing component is reported and the frame goes on, as an engine
    // does with an exception thrown from a script's frame step.
    try {
      if (late) {
        c->lateUpdate();
      } else {
        c->update();
      }
    } catch (const std::exception& e) {
      _errors.emplace_back(e.what());
      Cc::warnch("Engine", "Exception in a frame step: ", std::string(e.what()));
    } catch (...) {
      _errors.emplace_back("unknown exception");
      Cc::warnch("Engine", "Exception in a frame step: unknown exception");
    }
  }
}

void Scene::compact() {
  _components.erase(std::remove(_components.begin(), _components.end(), nullptr), _components.end());
  _holes = false;
}

}  // namespace host::engine
