/*
 * Builds and runs the pairs of particle emitters that draw a glow along cell edges. A pair comes
 * from create(), which takes the texture and both configuration texts from resources(), makes the
 * two systems and tints them by stone type. The caller then adds emit points, which outline() can
 * gather, and switches the pair with start() and stop() until destroy() takes it apart. Resources
 * that were set by a caller or read from a folder are shared by the whole program through
 * function-local statics.
 */
#include "vantrel/graphics/layers/ParticleSystems.h"

#include <fstream>
#include <iterator>

#include "display/animation/Juggler.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "foundation/Value.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/loader/AssetManager.h"

namespace vantrel::graphics::layers {

using lumen::particles::ColorArgb;
using lumen::particles::PDParticleSystemOptimized;

namespace {
// A function-local static is built on first use, so this can be called before the file's other
// statics exist. Null means that nothing has been set or read since the last reset.
std::shared_ptr<ParticleSystems::Resources>& storedResources() {
  static std::shared_ptr<ParticleSystems::Resources> stored;
  return stored;
}

std::string& storedFolder() {
  static std::string folder;
  return folder;
}

// A file that can't be opened gives an empty string, not an error, and createSystem() treats an
// empty configuration as missing. Binary mode keeps the PNG bytes unchanged on platforms that
// translate line ends.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The asset names as strings made once: each play-out's glow asks for them.
const std::string& assetName(const char* name) {
  static const std::string texture(ParticleSystems::TEXTURE);
  static const std::string horizontal(ParticleSystems::HORIZONTAL);
  static const std::string vertical(ParticleSystems::VERTICAL);
  // This compares characters, not pointers. A name that matches neither test falls through to the
  // vertical one, so a further asset needs its own branch here.
  if (name == texture) return texture;
  return name == horizontal ? horizontal : vertical;
}

std::string textOf(const char* name) {
  const foundation::Value value = loader::AssetManager::getObject(assetName(name));
  return value.isString() ? value.asString() : std::string();
}
}  // namespace

const std::map<const game::StoneType*, ColorArgb>& ParticleSystems::START_COLORS() {
  using game::StoneType;
  // The keys are pointers, so a type is found by identity. They are copied on the first call, by
  // which time the StoneType constants must be set.
  static const std::map<const StoneType*, ColorArgb> colors = {
      {StoneType::RED, ColorArgb(1, 0, 0, 1)},          {StoneType::BLUE, ColorArgb(0, 0.41f, 0.78f, 1)},
      {StoneType::GREEN, ColorArgb(0.5f, 1, 0.28f, 1)}, {StoneType::YELLOW, ColorArgb(1, 1, 0, 1)},
      {StoneType::ORANGE, ColorArgb(1, 0.47f, 0.28f, 1)}, {StoneType::PURPLE, ColorArgb(1, 0, 1, 1)},
      {StoneType::PINK, ColorArgb(1, 0.17f, 0.48f, 1)}, {StoneType::RANDOM, ColorArgb(1, 1, 1, 0.81f)},
  };
  return colors;
}

// Passing null empties the store, which sends the next resources() call back to the folder or the
// asset manager.
void ParticleSystems::setResources(std::shared_ptr<Resources> resources) { storedResources() = std::move(resources); }

void ParticleSystems::setResourceFolder(std::string folder) {
  storedFolder() = std::move(folder);
  // Without this reset, resources() would go on returning the stored set and never look at the new
  // folder.
  storedResources().reset();
}

std::shared_ptr<ParticleSystems::Resources> ParticleSystems::resources() {
  // The order of the sources matters: a stored set wins over the folder, and the folder over the
  // assets.
  if (const auto& stored = storedResources()) return stored;
  if (const std::string& folder = storedFolder(); !folder.empty()) {
    auto read = std::make_shared<Resources>();
    const std::string dir = folder + "/misc/particles/";
    const std::string png = readFile(dir + TEXTURE + std::string(".png"));
    if (auto native = host::engine::Texture::fromPng(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())))
      read->texture = lumen::textures::LumenTexture::fromBitmapData(
          lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
    read->horizontal = readFile(dir + "particle_horizontal.pex");
    read->vertical = readFile(dir + "particle_vertical.pex");
    // The result is stored even if a file was missing, so the folder is not read again until one
    // of the setters empties the store.
    storedResources() = read;
    return read;
  }
  // Looked up afresh each call (the assets may change), in a recycled block.
  auto found = foundation::memory::makeRecycled<Resources>();
  found->horizontal = textOf(HORIZONTAL);
  found->vertical = textOf(VERTICAL);
  // Without a configuration no system is made: the texture is not looked up,
  // nor its absence logged at every glow (headless play has neither).
  if (found->horizontal.empty() && found->vertical.empty()) return found;
  found->texture = GraphicsFactory::getTextureByName(assetName(TEXTURE));
  // The asset manager is asked only when the graphics factory has no such texture.
  if (!found->texture) found->texture = loader::AssetManager::getTexture(assetName(TEXTURE));
  return found;
}

ParticleSystems::System ParticleSystems::createSystem(bool horizontal) {
  const auto shared = resources();
  // `config` refers into the block held by `shared`, which may be its only owner, so `shared` has
  // to live until the system is made.
  const std::string& config = horizontal ? shared->horizontal : shared->vertical;
  if (!shared->texture || config.empty()) return nullptr;
  return PDParticleSystemOptimized::createParticleSystem(config, shared->texture, horizontal ? 32.0f : 0.0f,
                                                         horizontal ? 0.0f : 32.0f);
}

std::shared_ptr<ParticleSystems> ParticleSystems::create(const game::StoneType* type) {
  auto systems = std::make_shared<ParticleSystems>();
  systems->horisontal = createSystem(true);
  systems->vertical = createSystem(false);
  // A pair is whole or absent: if just one system could be made, destroy() removes it and the
  // caller gets null.
  if (!systems->horisontal || !systems->vertical) {
    systems->destroy();
    return nullptr;
  }
  const auto& colors = START_COLORS();
  auto colour = colors.find(type);
  // A null or unlisted type takes the RANDOM colour, white at alpha 0.81. at() finds it because
  // the table above lists RANDOM.
  const ColorArgb start = colour != colors.end() ? colour->second : colors.at(game::StoneType::RANDOM);
  systems->horisontal->mStartColor = start;
  systems->vertical->mStartColor = start;
  return systems;
}

// The argument may be the owner's own member, as in destroy(), which resets it only after this
// returns; the system therefore stays alive through all the steps. There may be no current
// juggler, hence the check.
void ParticleSystems::removeSystem(const System& system) {
  if (!system) return;
  system->stop(true);
  if (lumen::animation::Juggler* juggler = lumen::animation::Juggler::current()) juggler->remove(system.get());
  system->removeFromParent(false);
  system->dispose();
}

ParticleSystems::~ParticleSystems() = default;

void ParticleSystems::start() {
  // Platforms of one colour share a pair and each of them calls start(), so the calls after the
  // first must do nothing.
  if (started) return;
  if (vertical) vertical->start(ENDLESS);
  if (horisontal) horisontal->start(ENDLESS);
  started = true;
}

void ParticleSystems::stop() {
  if (!started) return;
  if (vertical) vertical->stop(true);
  if (horisontal) horisontal->stop(true);
  started = false;
}

void ParticleSystems::destroy() {
  removeSystem(horisontal);
  removeSystem(vertical);
  horisontal.reset();
  vertical.reset();
  started = false;
}

void ParticleSystems::addPoints(const std::vector<foundation::geom::Point>& horizontalPoints,
                                const std::vector<foundation::geom::Point>& verticalPoints) {
  if (horisontal)
    for (const auto& point : horizontalPoints) horisontal->addEmitPoint(point);
  if (vertical)
    for (const auto& point : verticalPoints) vertical->addEmitPoint(point);
}

}  // namespace vantrel::graphics::layers
