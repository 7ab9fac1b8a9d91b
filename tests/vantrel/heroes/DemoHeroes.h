#pragma once
// The demo pack's hero skeletons (content/bundles/commonHeroes.rig) as the
// "COMMON" library, read from their source as the pack builds them.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "animation/support/RigBundle.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

#ifndef M3_SOURCE_DIR
#error "the heroes' tests need M3_SOURCE_DIR"
#endif

namespace herotest {

inline void addDemoHeroes() {
  std::ifstream in(std::string(M3_SOURCE_DIR) + "/content/bundles/commonHeroes.rig", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
  factory->readGfxObkect(animtest::bundleFromSource(text.str()));
  auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
  library->setFactory(factory);
  vantrel::loader::AssetManager::addLibrary("COMMON", library);
}

inline void removeDemoHeroes() { vantrel::loader::AssetManager::removeLibrary("COMMON"); }

}  // namespace herotest
