#include "host/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Camera.h"
#include "host/engine/Input.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/Scene.h"
#include "host/engine/Screen.h"
#include "host/engine/Time.h"

namespace host::engine {

namespace {
std::uint64_t sNextSerial = 1;
}

Engine::Engine() {
  if (sCurrent) throw foundation::errors::IllegalOperationError("Another engine back-end is installed");
  _screen = std::make_unique<Screen>();
  _camera = std::make_unique<Camera>(*_screen);
  _input = std::make_unique<Input>();
  _time = std::make_unique<Time>();
  _queue = std::make_unique<RenderQueue>();
  _scene = std::make_unique<Scene>();
  _serial = sNextSerial++;
  sCurrent = this;
}

Engine::~Engine() {
  // Uninstalled first: what the scene's teardown frees (materials holding
  // textures) must not call back into a back-end that is already gone.
  if (sCurrent == this) sCurrent = nullptr;
  _scene.reset();
}

Engine& Engine::current() {
  if (!sCurrent) throw foundation::errors::IllegalOperationError("No engine back-end is installed");
  return *sCurrent;
}

const std::vector<DrawCall>& Engine::drawCalls() const { return _queue->drawCalls(); }

void Engine::runFrame(bool buildQueue) {
  _input->beginFrame(_screen->height());
  _scene->runFrameSteps();
  if (buildQueue) _queue->build(*_scene);
}

void Engine::renderScene(int width, int height, std::vector<std::uint8_t>& rgba) {
  rgba.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4, 0);
  if (width <= 0 || height <= 0) return;
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  RenderQueue queue;
  queue.build(*_scene);
  for (const MeshRenderer* renderer : queue.renderers()) {
    Color tint = renderer->material() ? renderer->material()->getColor("_Color") : Color{1, 1, 1, 1};
    Color block;
    if (renderer->propertyBlock().getColor(ShaderProperty::color(), block)) tint = block;
    float r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    if (const MeshFilter* filter = renderer->meshFilter(); filter && filter->mesh() && !filter->mesh()->colors().empty()) {
      const auto& c = filter->mesh()->colors().front();
      r *= c.r / 255.0f;
      g *= c.g / 255.0f;
      b *= c.b / 255.0f;
      a *= c.a / 255.0f;
    }
    if (a <= 0) continue;
    // One world unit per pixel, the screen's top-left at the origin, y up.
    const Bounds box = renderer->bounds();
    const int x0 = std::clamp(static_cast<int>(std::floor(box.min.x)), 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.max.x)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(-box.max.y)), 0, height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(-box.min.y)), 0, height);
    // A picture is sampled across the box over the mesh's texture span.
    const Texture* texture = renderer->material() ? renderer->material()->mainTexture() : nullptr;
    if (texture && (texture->format() != Texture::Format::RGBA32 || texture->data().empty())) texture = nullptr;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (texture) {
      const MeshFilter* filter = renderer->meshFilter();
      const Mesh* mesh = filter ? filter->mesh() : nullptr;
      if (mesh && !mesh->uvs().empty()) {
        u0 = v0 = 1e9f;
        u1 = v1 = -1e9f;
        for (const auto& uv : mesh->uvs()) {
          u0 = std::min(u0, uv.x);
          u1 = std::max(u1, uv.x);
          v0 = std::min(v0, uv.y);
          v1 = std::max(v1, uv.y);
        }
      }
    }
    const float spanX = std::max(box.max.x - box.min.x, 1e-6f), spanY = std::max(box.max.y - box.min.y, 1e-6f);
    a = std::min(a, 1.0f);
    const float shade[3] = {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f)};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float src[4] = {255, 255, 255, 255};
        if (texture) {
          const float fx = (static_cast<float>(x) + 0.5f - box.min.x) / spanX;
          const float fy = (-(static_cast<float>(y) + 0.5f) - box.min.y) / spanY;
          const int tx = std::clamp(static_cast<int>((u0 + fx * (u1 - u0)) * static_cast<float>(texture->width())), 0,
                                    texture->width() - 1);
          const int ty = std::clamp(static_cast<int>((v0 + fy * (v1 - v0)) * static_cast<float>(texture->height())), 0,
                                    texture->height() - 1);
          const std::uint8_t* t =
              texture->data().data() + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(texture->width()) +
                                        static_cast<std::size_t>(tx)) * 4;
          for (int k = 0; k < 4; ++k) src[k] = t[k];
        }
        const float alpha = a * src[3] / 255.0f;
        if (alpha <= 0) continue;
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(src[k] * shade[k] * alpha + p[k] * (1 - alpha)));
      }
  }
}

}  // namespace host::engine
