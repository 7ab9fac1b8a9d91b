/*
 * Builds a still picture of every column in COLUMNS, three armatures per column, and tears it down
 * again. The constructor sets up the display root, feeds each distinct skeleton to the factory
 * once, then walks the columns: two live armatures posed at half their animation, and a third that
 * plays frames recorded from a temporary generator. The local place helper gives all three the
 * same treatment: null check, position, display parent, and an entry in _armatures. That list is
 * what the destructor disposes before the factory and the Lumen instance.
 */
#include "ArmatureScene.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/factory/DisplayFactory.h"
#include "animation/factory/GfxObject.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"
#include "host/zlib/AmfCompressedInput.h"

namespace demo {

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

rig::factory::GfxObject bundle(const std::string& folder, const std::string& name) {
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(readFile(folder + "/" + name + ".ske"));
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(readFile(folder + "/" + name + ".atlas"));
  const std::string png = folder + "/" + name + ".png";
  auto native = host::engine::Texture::fromPng(readFile(png));
  // An image that does not decode stops here with its path in the message, before the null texture
  // could reach the wrapper.
  if (!native) throw std::runtime_error(png + " does not decode");
  gfx.textureAtlas =
      lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  return gfx;
}

}  // namespace

ArmatureScene::ArmatureScene(const std::string& contentDir) {
  _root = std::make_shared<lumen::display::Sprite>();
  _lumen = std::make_shared<lumen::core::Lumen>(_root);
  _lumen->stage()->stageWidth = 800;
  _lumen->stage()->stageHeight = 600;
  _factory = std::make_unique<rig::factory::DisplayFactory>();
  const std::string folder = contentDir + "/skeletons";
  std::vector<std::string> read;
  for (const Column& c : COLUMNS) {
    // Six of the seven columns name the same skeleton, so the check leaves two bundles to read.
    // The names are compared as text, since one side is a std::string.
    if (std::find(read.begin(), read.end(), c.skeleton) != read.end()) continue;
    _factory->readGfxObkect(bundle(folder, c.skeleton));
    read.push_back(c.skeleton);
  }

  for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
    const Column& c = COLUMNS[i];
    const float x = static_cast<float>(columnX(i));
    // A body colour of 0 marks the hand's column. Its rows land at y 90 + 30 = 120, 310 and 500,
    // while the stones stay at 90, 280 and 470.
    const float drop = c.body == 0 ? static_cast<float>(HAND_DROP) : 0.0f;
    auto place = [&](const std::shared_ptr<rig::core::BaseArmature>& armature, std::size_t row) {
      if (!armature) throw std::runtime_error(std::string("no armature ") + c.armature);
      armature->displayObject()->x(x);
      armature->displayObject()->y(static_cast<float>(ROW_Y[row]) + drop);
      _root->addChild(armature->displayObject());
      _armatures.push_back(armature);
    };
    // Live armatures, posed at half the animation.
    for (int type : {0, 1}) {
      auto armature = _factory->buildFastArmature(c.armature, type);
      place(armature, static_cast<std::size_t>(type));
      rig::core::BaseAnimation& animation = *armature->animation();
      // Started first so that lastAnimationState belongs to this animation; the next call reads
      // its total time to find the half-way point.
      animation.gotoAndPlay(c.animation, 0);
      animation.gotoAndStop(c.animation, armature->animation()->lastAnimationState()->totalTime() / 2);
      // A step of zero updates the armature without moving it past the half-way time.
      armature->advanceTime(0);
    }
    // Recorded from a mesh generator, then shown by a cached-mesh armature;
    // the live ones are posed first, as recording disposes the recorded
    // timelines. A whole armature records: partial ones keep only slots
    // named after their bones, which the hand's cuff is not.
    const std::vector<std::string> names{c.animation};
    auto generator = _factory->buildFastArmature(c.armature, 2);
    if (!generator) throw std::runtime_error(std::string("no generator for ") + c.armature);
    auto manager = generator->enableAnimationCache(FRAME_RATE, &names, false);
    // The generator is never placed or listed in _armatures, so it is disposed here, once the
    // recording is held through manager.
    generator->dispose();
    auto cached = _factory->buildCachedMeshArmature(c.armature);
    place(cached, 2);
    // Bound before playback starts, because the cached armature takes its frames from the
    // manager's recording.
    manager->bindCacheUserArmature(cached.get());
    rig::core::BaseAnimation& animation = *cached->animation();
    animation.gotoAndPlay(c.animation);
    animation.gotoAndStop(c.animation, cached->animation()->lastAnimationState()->totalTime() / 2);
  }
}

ArmatureScene::~ArmatureScene() {
  for (auto& armature : _armatures) armature->dispose();
  _factory->dispose();
  _lumen->dispose();
}

}  // namespace demo
