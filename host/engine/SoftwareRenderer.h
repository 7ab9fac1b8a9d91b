#pragma once
#include <cstdint>
#include <vector>

namespace host::engine {

class RenderQueue;

// Draws a queue's calls into RGBA pixels (width × height, top row first)
// the way the window's GL renderer does, so that both back-ends give one
// picture: every triangle at its vertices' world places (rotated, skewed,
// mirrored as the transforms make it), texture coordinates and vertex
// colours across it, bilinear samples, "_Color", the texture scale, split
// alpha, the blend factors, the stencil of masks and the font shaders.
// DXT5 textures are sampled white (no software decode here).
void drawSoftware(const RenderQueue& queue, int width, int height, std::vector<std::uint8_t>& rgba);

}  // namespace host::engine
