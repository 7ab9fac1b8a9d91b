/*
 * Loads every skeleton of the content pack, publishes them as a process-wide library and fills the
 * armature and effect pools before the first frame. The constructor works in order of dependence:
 * skeletons, library, stone assets, then the pools, which take their configuration from those
 * assets. The destructor clears the same shared state, starting with the users of the pools and
 * ending with the assets and the skeleton factory.
 */
#include "apps/m3/BoardGraphics.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "display/tween/RepeatTween.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/layers/ParticleSystems.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace m3 {

namespace fs = std::filesystem;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::EffectsPool;

BoardGraphics::BoardGraphics(const std::string& contentDir) {
  const fs::path folder = fs::path(contentDir) / "skeletons";
  std::vector<std::string> names;
  // With an error code a folder that cannot be opened yields no entries instead of throwing, so it
  // ends in the "no skeletons" message below.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".ske") names.push_back(entry.path().stem().string());
  if (names.empty()) throw std::runtime_error("no skeletons in " + folder.string());
  // Directory order is unspecified; sorting gives the same load order on every run.
  std::sort(names.begin(), names.end());
  _factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
  for (const std::string& name : names)
    if (!_factory->loadSkeletonFiles(folder.string(), name))
      throw std::runtime_error("the skeleton " + name + " in " + folder.string() +
                               " cannot be read: " + _factory->loadError());
  // Both throws above come before any process-wide table is touched. That matters because a
  // constructor that throws does not run its destructor, so nothing would undo the registrations
  // below.
  _library = std::make_shared<vantrel::loader::AssetsLibrary>();
  _library->setFactory(_factory);
  vantrel::loader::AssetManager::addLibrary("GFX", _library);
  // The level background pictures lie under the content folder.
  vantrel::loader::AssetManager::setTextureFolder(contentDir);
  vantrel::graphics::GraphicsFactory::init(_library);
  _assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
  _classMap = std::make_unique<pollek::graphics::PollekStoneViewClassMap>();
  vantrel::graphics::StoneViewFactory::initialize(*_classMap);
  // The level's load tasks in the game; here at once, before the first frame.
  EffectsPool::init(_assets->poolConfig(), _assets->effectsClassMap());
  // Each warm-up call handles a limited batch, so the loops below repeat it until the pools report
  // ready.
  ArmaturePool::init(_assets->poolConfig());
  while (!ArmaturePool::ready()) ArmaturePool::warmUpNext(ArmaturePool::WARM_UP_PER_FRAME);
  while (!EffectsPool::ready()) EffectsPool::warmUpNext(EffectsPool::WARM_UP_PER_FRAME);
  vantrel::graphics::layers::ParticleSystems::setResourceFolder(contentDir);
}

BoardGraphics::~BoardGraphics() {
  // Flights still under way hold pooled clips: they go while the pools stand.
  tween::RepeatTween::killAll();
  vantrel::graphics::layers::ParticleSystems::setResourceFolder("");
  vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
  EffectsPool::reset();
  ArmaturePool::reset();
  vantrel::graphics::GraphicsFactory::reset();
  vantrel::graphics::StoneViewFactory::reset();
  vantrel::loader::AssetManager::removeLibrary("GFX");
  vantrel::loader::AssetManager::setTextureFolder("");
  _assets->destroy();
  // Comes last, once the pools and the library that use the factory's skeletons have been reset or
  // removed.
  _factory->dispose();
}

}  // namespace m3
