#pragma once
#include <cstdint>
#include <string_view>

#include "host/engine/Color.h"

namespace host::engine {

class Material;
class Shader;
class Texture;

// One draw call of a frame: a run of consecutive renderers (in draw order)
// with the same material and equal property blocks, merged into one mesh.
struct DrawCall {
  const Material* material = nullptr;
  const Shader* shader = nullptr;
  const Texture* texture = nullptr;  // "_MainTex", or null
  int srcBlend = 1;                  // "SrcMode"
  int dstBlend = 10;                 // "DstMode"
  int stencilRef = 0;                // "_MaskId", 0 = no stencil
  int stencilComp = 0;               // "_StencilComp" (0 when absent)
  bool writesStencil = false;        // the mask shader: writes stencilRef
  int sortingLayerID = 0;
  int sortingLayerIndex = 0;
  int sortingOrder = 0;              // of the first renderer
  int lastSortingOrder = 0;          // of the last renderer
  int rendererCount = 0;
  int vertexCount = 0;
  int indexCount = 0;
  bool tinted = false;               // "_Color" of the property block, else of the material
  Color tint{1, 1, 1, 1};
  std::uint32_t firstRenderer = 0;   // into RenderQueue::renderers()

  std::string_view shaderName() const;
};

}  // namespace host::engine
