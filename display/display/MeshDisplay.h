#pragma once
#include <array>
#include <memory>

#include "foundation/Object.h"
#include "foundation/geom/Matrix.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace lumen::textures {
class LumenTexture;
}

namespace lumen::display {

class MeshSprite;

// One textured quad slot of a mesh sprite: its vertex block (offset) never
// moves once added; its draw position (dIndex) orders the triangles. An
// Object, so that armature slots list quads beside other displays.
class MeshDisplay : public foundation::Object {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;

  MeshDisplay(TexturePtr texture, float pivotX = 0, float pivotY = 0);

  void setTexture(TexturePtr texture, float pivotX = 0, float pivotY = 0);
  void setOffset(int value) { offset = value; }
  void SetMatrix(const foundation::geom::Matrix& m);
  void setColor(float r, float g, float b, float alpha);
  void updateAlpha();
  bool active() const { return mActive; }
  // The display must have a parent.
  void active(bool value);

  const std::array<host::engine::Vector2, 4>& uvs() const;
  // Shared scratch arrays the next call overwrites.
  const std::array<host::engine::Vector3, 4>& vertices() const;
  const std::array<int, 6>& triangles() const;

  MeshSprite* parent = nullptr;
  TexturePtr texture;
  int dIndex = -1;
  int offset = -1;
  host::engine::Vector3 pivot{0, 0, 0};
  float alpha = 1;

 private:
  bool mActive = false;
};

}  // namespace lumen::display
