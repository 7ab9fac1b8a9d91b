// Reads arbitrary text as a particle configuration and runs the system for a
// few frames. Only the reader's errors are expected.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/particles/PDParticleSystem.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"

namespace {
// Builds the headless engine and one opaque white texture on the first call and returns that same
// texture to every later input, so an input costs only its own parse and simulation.
const std::shared_ptr<lumen::textures::LumenTexture>& particleTexture() {
  static host::headless::HeadlessEngine engine;
  // The buffer holds 8 * 8 * 4 = 256 bytes, all 255. The engine is declared first, so it exists
  // before the texture is made and, as statics die in reverse order, outlives it.
  static const std::shared_ptr<lumen::textures::LumenTexture> texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255))));
  return texture;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto& texture = particleTexture();
  try {
    auto system = std::make_shared<lumen::particles::PDParticleSystem>(text, texture);
    system->start();
    // Four short steps cover 0.08 s. The single 0.5 s step after populate() then tests a long
    // frame on a system that has already run.
    for (int i = 0; i < 4; ++i) system->advanceTime(0.02f);
    system->populate(16);
    system->advanceTime(0.5f);
    system->dispose();
  } catch (const vantrel::misc::XMLParseError&) {
  } catch (const foundation::errors::ArgumentError&) {
  }
  return 0;
}
