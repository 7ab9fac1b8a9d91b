#pragma once
#include <cstdint>
#include <vector>

#include "host/engine/Color.h"

namespace host::engine {
class RenderQueue;
class Texture;
struct DrawCall;
}  // namespace host::engine

namespace host::gl {

// Draws a frame's draw calls with OpenGL 3.3: each call's renderers are
// placed in world space into one vertex buffer and drawn with one
// glDrawElements, with the call's blend factors and stencil state.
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
  std::uint32_t textureHandle(engine::Texture* texture, std::uint64_t engineSerial);
  void applyState(const engine::DrawCall& call);

  std::uint32_t _program = 0;
  std::uint32_t _vao = 0;
  std::uint32_t _vbo = 0;
  std::uint32_t _ibo = 0;
  std::uint32_t _white = 0;
  int _uProjection = -1, _uTexScale = -1, _uTexOffset = -1, _uTint = -1, _uMain = -1, _uAlpha = -1,
      _uSplitAlpha = -1, _uMaskPass = -1;
  bool _dxt5 = false;
  int _draws = 0;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace host::gl
