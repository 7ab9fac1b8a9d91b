/*
 * Rebuilds the frame's draw calls on each build: it filters the scene's renderers, sorts them,
 * then walks them in order, extending the last call or starting a new one. A call takes its
 * material state from its first renderer, while its counts add up over all it covers. The lists
 * hold plain pointers, so they are good only while those renderers and materials live.
 */
#include "host/engine/RenderQueue.h"

#include <algorithm>

#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Scene.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"

namespace host::engine {

namespace {
// A material without a texture passes, one with a destroyed texture does not. build() and
// startCall() rely on these tests when they use material, filter and mesh without checking for
// null.
bool drawable(const MeshRenderer& r) {
  if (!r.enabled()) return false;
  const Material* m = r.material();
  if (!m || m->destroyed()) return false;
  const Texture* t = m->mainTexture();
  if (t && t->destroyed()) return false;
  const MeshFilter* f = r.meshFilter();
  const Mesh* mesh = f ? f->mesh() : nullptr;
  if (!mesh || mesh->destroyed() || !mesh->drawable()) return false;
  return r.sceneObject().activeInHierarchy();
}

DrawCall startCall(const MeshRenderer& r, std::uint32_t index) {
  const Material& m = *r.material();
  DrawCall c;
  c.material = &m;
  c.shader = m.shader();
  c.texture = m.mainTexture();
  c.srcBlend = m.intById(ShaderProperty::srcMode(), 1);
  c.dstBlend = m.intById(ShaderProperty::dstMode(), 10);
  c.stencilRef = m.intById(ShaderProperty::maskId(), 0);
  c.stencilComp = m.intById(ShaderProperty::stencilComp(), 0);
  c.writesStencil = c.shader && c.shader->program() == Shader::Program::Mask;
  c.sortingLayerID = r.sortingLayerID();
  c.sortingLayerIndex = r.sortingLayerIndex();
  c.sortingOrder = r.sortingOrder();
  c.firstRenderer = index;
  // The renderer's block overrides the material's own "_Color".
  Color tint;
  if (r.propertyBlock().getColor(ShaderProperty::color(), tint) || m.findColor(ShaderProperty::color(), tint)) {
    c.tinted = true;
    c.tint = tint;
  }
  return c;
}
}  // namespace

void RenderQueue::build(const Scene& scene) {
  _sorted.clear();
  _calls.clear();
  for (MeshRenderer* r : scene.renderers()) {
    if (drawable(*r)) _sorted.push_back(r);
  }
  // Serials differ, so no two renderers compare equal and std::sort, which is not stable, still
  // gives one fixed order.
  std::sort(_sorted.begin(), _sorted.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
    if (a->sortingLayerIndex() != b->sortingLayerIndex()) return a->sortingLayerIndex() < b->sortingLayerIndex();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->serial() < b->serial();
  });
  for (std::uint32_t i = 0; i < _sorted.size(); ++i) {
    const MeshRenderer& r = *_sorted[i];
    const Mesh& mesh = *r.meshFilter()->mesh();
    // Only neighbours merge, as joining across another call would change the draw order: materials
    // A, A, B, A with equal blocks give three calls. Layer and order need not match. A call
    // already exists when the blocks are compared, so i is at least 1.
    const bool merge = !_calls.empty() && _calls.back().material == r.material() &&
                       _sorted[i - 1]->propertyBlock() == r.propertyBlock();
    if (!merge) _calls.push_back(startCall(r, i));
    DrawCall& c = _calls.back();
    // Overwritten by each renderer that joins, so it ends as the order of the call's last one,
    // while `sortingOrder` keeps that of the first.
    c.lastSortingOrder = r.sortingOrder();
    ++c.rendererCount;
    c.vertexCount += static_cast<int>(mesh.vertexCount());
    c.indexCount += static_cast<int>(mesh.triangles().size());
  }
}

}  // namespace host::engine
