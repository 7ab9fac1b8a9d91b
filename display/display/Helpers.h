#pragma once
#include <map>
#include <vector>

#include "host/engine/Color.h"
#include "host/engine/Color32.h"
#include "host/engine/MaterialPropertyBlock.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace lumen::display {

// Scratch lists filled and handed to a mesh within one call, one shared
// property block, and arrays cached by length for meshes whose sizes repeat.
class Helpers {
 public:
  Helpers() = delete;

  static std::vector<host::engine::Vector3>& vertices();
  static std::vector<int>& triangles();
  static std::vector<host::engine::Vector2>& uvs();
  static std::vector<host::engine::Color32>& colors32();
  static std::vector<host::engine::Color>& colors();
  static host::engine::MaterialPropertyBlock& propertyBlock();

  // The same array for every request of one length, for the whole run.
  static std::vector<int>& trianglesOfLength(int length);
  static std::vector<host::engine::Vector3>& verticesOfLength(int length);
  static std::vector<host::engine::Vector2>& uvsOfLength(int length);
  static std::vector<host::engine::Color32>& colors32OfLength(int length);
};

}  // namespace lumen::display
