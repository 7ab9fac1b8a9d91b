#pragma once
#include <memory>

#include "host/engine/Component.h"

namespace host::engine {

class Mesh;

// Holds the mesh that the renderer on the same object draws.
class MeshFilter : public Component {
 public:
  explicit MeshFilter(SceneObject& owner);
  ~MeshFilter() override;

  Mesh* mesh() const { return _mesh.get(); }
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
  void setMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace host::engine
