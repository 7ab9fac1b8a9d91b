#pragma once
#include <vector>

#include "host/engine/DrawCall.h"

namespace host::engine {

class MeshRenderer;
class Scene;

// Turns the scene's renderers into the frame's draw calls, the same way for
// every back-end: the drawable renderers (enabled, active in the hierarchy,
// with a material that is not destroyed and a drawable mesh) sorted by
// sorting layer position, sorting order and creation, then consecutive ones
// with the same material and equal property blocks merged into one call.
// Its lists are reused: a warm frame allocates nothing.
class RenderQueue {
 public:
  void build(const Scene& scene);

  const std::vector<DrawCall>& drawCalls() const { return _calls; }
  // The drawn renderers in draw order; a call covers rendererCount of them
  // from firstRenderer.
  const std::vector<MeshRenderer*>& renderers() const { return _sorted; }

 private:
  std::vector<MeshRenderer*> _sorted;
  std::vector<DrawCall> _calls;
};

}  // namespace host::engine
