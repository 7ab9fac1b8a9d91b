#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "host/engine/Color.h"

namespace host::engine {
class Material;
class MeshRenderer;
class RenderQueue;
class Shader;
class Texture;
struct DrawCall;
}  // namespace host::engine

namespace host::gl {

// Draws a frame's draw calls with OpenGL 3.3: each call's renderers are
// placed in world space into one vertex buffer and drawn with one
// glDrawElements, with the call's blend factors and stencil state. One
// program per kind: the sprite one ("Lumen/Sprite", "Lumen/Mask",
// "Lumen/Background", "Lumen/DynamicFont"), the distance-field font and the
// dynamic font's outline and shadow; other shaders draw nothing.
class GlRenderer {
 public:
  // Needs a current GL context; throws GlError when the GL is too old.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool supportsDxt5() const { return _dxt5; }
  void draw(const engine::RenderQueue& queue, int width, int height, const engine::Color& clear,
            std::uint64_t engineSerial);
  // RGBA rows of the drawn (not yet shown) frame, top row first.
  void readPixels(int width, int height, std::vector<std::uint8_t>& out) const;
  void deleteTexture(std::uint32_t handle);
  // glDrawElements calls of the last frame.
  int drawsLastFrame() const { return _draws; }

 private:
  struct Vertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
  };
  enum Kind { KIND_SPRITE, KIND_SDF, KIND_OUTLINE, KIND_SHADOW, KIND_COUNT };
  struct Program {
    std::uint32_t id = 0;
    int uProjection = -1, uTexScale = -1, uTexOffset = -1, uPixelSnap = -1, uTint = -1, uMain = -1, uAlpha = -1,
        uSplitAlpha = -1, uMaskPass = -1, uPremultiply = -1, uEdge = -1, uEffectEdge = -1, uEffectOffset = -1,
        uEffectColor = -1, uEffect = -1, uOutline = -1, uOutlineSize = -1;
  };
  static Program link(int kind);
  // The program kind of a shader, or -1 for one that draws nothing.
  int kindOf(const engine::Shader* shader);
  std::uint32_t textureHandle(engine::Texture* texture, std::uint64_t engineSerial);
  void applyState(const Program& program, const engine::DrawCall& call);
  void applyFontProperties(const Program& program, int kind, const engine::MeshRenderer& renderer,
                           const engine::Material& material);

  Program _programs[KIND_COUNT];
  std::vector<std::pair<const engine::Shader*, int>> _kinds;
  std::uint32_t _vao = 0;
  std::uint32_t _vbo = 0;
  std::uint32_t _ibo = 0;
  std::uint32_t _white = 0;
  bool _dxt5 = false;
  int _draws = 0;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace host::gl
