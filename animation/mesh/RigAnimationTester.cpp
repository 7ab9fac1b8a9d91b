/*
 * Builds a small display list around one armature and drives it from the component's update. The
 * first update runs start, which feeds the skeleton and atlas bytes to the factory, builds the
 * armature and puts its display object on the stage. Later updates only advance it, and the
 * destructor disposes of what was made.
 */
#include "animation/mesh/RigAnimationTester.h"

#include "animation/core/BaseAnimation.h"
#include "animation/factory/DisplayFactory.h"
#include "animation/factory/GfxObject.h"
#include "animation/fast/FastArmature.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/engine/Engine.h"
#include "host/engine/Time.h"
#include "host/zlib/AmfCompressedInput.h"

namespace rig::mesh {

RigAnimationTester::RigAnimationTester(host::engine::SceneObject& owner) : Component(owner) {}

RigAnimationTester::~RigAnimationTester() {
  // Each pointer is tested because start may not have run, or may have ended without an armature.
  if (_armature) _armature->dispose();
  if (_factory) _factory->dispose();
  if (_lumen) _lumen->dispose();
}

void RigAnimationTester::start() {
  _lumen = std::make_shared<lumen::core::Lumen>(std::make_shared<lumen::display::Sprite>());
  _factory = std::make_unique<factory::DisplayFactory>();
  factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(skeleton);
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(atlas);
  // Without a texture, gfx.textureAtlas keeps its default value.
  if (texture) {
    gfx.textureAtlas = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(texture, textureA), false, false, 1);
  }
  _factory->readGfxObkect(gfx);
  _armature = _factory->buildPartialFastArmature(armatureName, 1, {animationName}, false);
  if (!_armature) {
    ::Cc::warn("RigAnimationTester: no armature ", armatureName, " with animation ", animationName);
    // _started is already true here, so the build is not tried again; later updates stop at their
    // armature test.
    return;
  }
  core::BaseAnimation& animation = *_armature->animation();
  animation.gotoAndPlay(animationName, -1, -1, 99999);
  _lumen->stage()->addChild(_armature->displayObject());
}

void RigAnimationTester::update() {
  if (!_started) {
    _started = true;
    start();
  }
  if (!_armature) return;
  const float dt = host::engine::Engine::current().time().deltaTime();
  // Each step gets the whole frame time, not a share of it: at dt 0.02 the 500 steps pass 10
  // seconds to the armature in one frame.
  for (int i = 0; i < ADVANCES_PER_FRAME; ++i) _armature->advanceTime(dt);
}

}  // namespace rig::mesh
