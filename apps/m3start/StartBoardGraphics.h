// The demo title's board graphics: the pack's skeletons as the "GFX" library
// (the pack has no zipped effects bundle), the title's stone assets and
// visual classes. The pools are left to the level's preparation tasks.
#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace m3start {

// The registrations made by install() are static, so they outlive any one level. Keep this object
// alive for as long as levels draw stones; its destructor takes everything back.
class StartBoardGraphics {
 public:
  // False (logged) when the pack has no readable skeletons: levels then
  // build without stone pictures.
  bool install(const std::string& contentDir) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(contentDir) / "skeletons";
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and so ends in the "no skeletons" branch below. An entry "a.ske" is kept as
    // "a".
    for (const auto& entry : fs::directory_iterator(folder, error))
      if (entry.path().extension() == ".ske") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the skeletons load in the same order on each
    // run.
    std::sort(names.begin(), names.end());
    if (names.empty()) {
      Cc::errorch("m3start", "no skeletons in", folder.string());
      return false;
    }
    _factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    // One unreadable skeleton fails the whole install. Nothing is registered yet at this point, so
    // dropping the factory is all the undoing needed.
    for (const std::string& name : names)
      if (!_factory->loadSkeletonFiles(folder.string(), name)) {
        Cc::errorch("m3start", "skeleton", name, "cannot be read:", _factory->loadError());
        _factory.reset();
        return false;
      }
    _library = std::make_shared<vantrel::loader::AssetsLibrary>();
    _library->setFactory(_factory);
    vantrel::loader::AssetManager::addLibrary("GFX", _library);
    vantrel::loader::AssetManager::setTextureFolder(contentDir);
    _assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
    _classMap = std::make_unique<pollek::graphics::PollekStoneViewClassMap>();
    vantrel::graphics::StoneViewFactory::initialize(*_classMap);
    return true;
  }
  ~StartBoardGraphics() {
    // _library is set only once every skeleton has loaded, so null means that install() registered
    // nothing and the static pools are left alone.
    if (!_library) return;
    // The pools and factories are reset first, while the library and its skeleton factory still
    // exist. The factory is disposed last, after "GFX" can no longer be looked up by name.
    vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
    vantrel::graphics::pools::EffectsPool::reset();
    vantrel::graphics::pools::ArmaturePool::reset();
    vantrel::graphics::GraphicsFactory::reset();
    vantrel::graphics::StoneViewFactory::reset();
    vantrel::loader::AssetManager::removeLibrary("GFX");
    vantrel::loader::AssetManager::setTextureFolder("");
    if (_assets) _assets->destroy();
    if (_factory) _factory->dispose();
  }

 private:
  std::shared_ptr<vantrel::loader::ExtLumenFactory> _factory;
  std::shared_ptr<vantrel::loader::AssetsLibrary> _library;
  std::shared_ptr<vantrel::graphics::StoneAssets> _assets;
  std::unique_ptr<vantrel::graphics::StoneViewClassMap> _classMap;
};

}  // namespace m3start
