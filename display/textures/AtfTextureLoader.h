#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace lumen::textures {

class LumenTexture;

// Turns an ATF file into a texture the way the texture loader does: the GPU
// path when the device takes DXT5 blocks, the software decoder otherwise or
// when that gives nothing, and the placeholder (logged) when the file is bad.
class AtfTextureLoader {
 public:
  static std::shared_ptr<LumenTexture> load(const std::shared_ptr<std::vector<std::uint8_t>>& data,
                                            const std::shared_ptr<LumenTexture>& placeholder);
};

}  // namespace lumen::textures
