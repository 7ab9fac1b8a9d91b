#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::engine {

class Component;
class MeshRenderer;
class SceneObject;

// The live scene of one engine: its root objects, every component (called in
// the order they were added) and every mesh renderer (for the draw list).
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object still in the scene.
  ~Scene();

  // One frame's steps: update() on every active and enabled component, then
  // lateUpdate(). Components added during the frame join in the next one;
  // components removed during it are skipped.
  void runFrameSteps();

  std::size_t rootCount() const { return _roots.size(); }
  SceneObject* root(std::size_t index) const { return _roots[index].get(); }
  std::size_t objectCount() const { return _objectCount; }
  const std::vector<MeshRenderer*>& renderers() const { return _renderers; }

  // Texts of the exceptions thrown by frame steps since the last clearErrors().
  const std::vector<std::string>& errors() const { return _errors; }
  void clearErrors() { _errors.clear(); }

  // Counts every change that can alter a drawn frame (transforms, meshes,
  // renderers, materials, activation), so a window can sleep when nothing
  // changed since its last frame.
  static std::uint64_t revision() { return sRevision; }
  static void markChanged() { ++sRevision; }

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Component;
  friend class MeshRenderer;

  void addRoot(std::shared_ptr<SceneObject> object);
  std::shared_ptr<SceneObject> removeRoot(SceneObject* object);
  void registerComponent(Component* c);
  void unregisterComponent(Component* c);
  void registerRenderer(MeshRenderer* r);
  void unregisterRenderer(MeshRenderer* r);
  void runStep(bool late, std::size_t count);
  void compact();

  std::vector<std::shared_ptr<SceneObject>> _roots;
  std::vector<Component*> _components;  // null slots while a step runs
  std::vector<MeshRenderer*> _renderers;
  std::size_t _objectCount = 0;
  std::vector<std::string> _errors;
  bool _running = false;
  bool _holes = false;
  static inline std::uint64_t sRevision = 0;
};

}  // namespace host::engine
