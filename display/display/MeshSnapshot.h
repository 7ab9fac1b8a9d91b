#pragma once
#include <memory>
#include <vector>

#include "host/engine/Color32.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace lumen::display {

// One recorded frame of a mesh sprite. Consecutive snapshots share the array
// objects of the parts that did not change, so a player compares identities.
struct MeshSnapshot {
  std::shared_ptr<const std::vector<int>> triangles;
  std::shared_ptr<const std::vector<host::engine::Vector3>> vertices;
  std::shared_ptr<const std::vector<host::engine::Vector2>> uv;
  std::shared_ptr<const std::vector<host::engine::Color32>> colors32;
};

}  // namespace lumen::display
