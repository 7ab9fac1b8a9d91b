#pragma once
#include <memory>
#include <vector>

#include "display/display/BaseMeshSprite.h"
#include "host/engine/Color32.h"
#include "host/engine/Vector3.h"

namespace lumen::display {

class MeshDisplay;

// A fixed number of textured quads of one atlas drawn as one mesh; only the
// parts that changed are written by updateMesh.
class MeshSprite : public BaseMeshSprite {
 public:
  MeshSprite();
  ~MeshSprite() override;

  void UpdateColor() override;
  virtual void updateMesh();

  void initMesh(int displayCount);
  // Throws IllegalOperationError (id "MeshSprite") beyond the room initMesh made.
  void add(const std::shared_ptr<MeshDisplay>& display);
  int getDisplayIndex(const MeshDisplay& display) const;
  void setDisplayIndex(MeshDisplay& display, int index);

  int numDisplays() const { return mCount; }
  const std::vector<host::engine::Vector3>& vertexArray() const { return mVertices; }
  const std::vector<host::engine::Color32>& colorArray() const { return mColors; }

  // Set by the displays.
  bool trianglesChanged = false, colorsChanged = false, positionsChanged = false, uvsChanged = false;
  std::vector<host::engine::Vector3> mVertices;
  std::vector<host::engine::Color32> mColors;

 protected:
  int activeCount() const;

  std::vector<std::shared_ptr<MeshDisplay>> mDisplays;
  int mCount = 0;
};

}  // namespace lumen::display
