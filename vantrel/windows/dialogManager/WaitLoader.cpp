/*
 * Covers the stage with a touch-catching background and an animated label, and keeps both fitted
 * to the stage. Construction builds the two parts hidden, lays them out once and then subscribes
 * to the resizer. After that, show and hide only switch visibility, alpha and playback, and
 * dispose ends the subscription before the sprite itself is disposed.
 */
#include "vantrel/windows/dialogManager/WaitLoader.h"

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "display/display/Quad.h"
#include "foundation/events/Event.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::windows::dialogManager {

namespace {
// Adding and removing both build the listener here, from the same object and method, so that the
// two describe the same subscription.
foundation::events::EventListener resizeListener(WaitLoader* loader) {
  return foundation::events::EventListener(loader, &WaitLoader::onResizeEvent);
}
void stopLabel(loader::RigAnimationClip* label) {
  if (label && label->armature() && label->armature()->animation()) label->armature()->animation()->stop();
}
}  // namespace

WaitLoader::WaitLoader() {
  createBack();
  createArmature();
  // Runs after createBack, because onResize uses the background without a null test.
  onResize();
  touchGroup = true;
  if (auto* repository = app::Repository::getInstance()) {
    repository->resizer()->addEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this));
    _listening = true;
  }
}

WaitLoader::~WaitLoader() = default;

void WaitLoader::createBack() {
  _background = std::make_shared<lumen::display::Quad>(64, 64, 0);
  _background->name("waitLoaderBack");
  _background->visible(false);
  addChild(_background);
}

void WaitLoader::createArmature() {
  auto library = loader::AssetManager::getByName("COMMON");
  if (library) _waitScreenArmatureObj = library->createRigAnimationClip(LABEL_CLIP);
  // Without the library or its clip the label stays null; later uses test for that, and the
  // background works alone.
  if (!_waitScreenArmatureObj) return;
  stopLabel(_waitScreenArmatureObj.get());
  _waitScreenArmatureObj->visible(false);
  addChild(_waitScreenArmatureObj);
}

void WaitLoader::show(bool animation, bool background) {
  if (_waitScreenArmatureObj) {
    _waitScreenArmatureObj->visible(animation);
    if (animation)
      _waitScreenArmatureObj->gotoAndPlay(LABEL_ANIMATION);
    else
      stopLabel(_waitScreenArmatureObj.get());
  }
  // Visible in both cases, so touches are caught with or without the dim.
  _background->visible(true);
  _background->alpha(background ? DIM_ALPHA : 0);
}

void WaitLoader::hide() {
  if (_waitScreenArmatureObj) {
    stopLabel(_waitScreenArmatureObj.get());
    _waitScreenArmatureObj->visible(false);
  }
  _background->visible(false);
}

void WaitLoader::onResizeEvent(foundation::events::Event&) { onResize(); }

// A 1000 by 600 stage gives a 1512 by 1112 background placed at -256, -256, and a label at 500,
// 300.
void WaitLoader::onResize() {
  auto* repository = app::Repository::getInstance();
  const float w = repository ? static_cast<float>(repository->stageWidth()) : 0;
  const float h = repository ? static_cast<float>(repository->stageHeight()) : 0;
  _background->x(-EXTRA_SIZE);
  _background->y(-EXTRA_SIZE);
  _background->width(w + 2 * EXTRA_SIZE);
  _background->height(h + 2 * EXTRA_SIZE);
  if (_waitScreenArmatureObj) {
    _waitScreenArmatureObj->x(w / 2);
    _waitScreenArmatureObj->y(h / 2);
  }
}

void WaitLoader::dispose() {
  disposed = true;
  // Clearing the flag first keeps a second dispose from removing the listener again.
  if (_listening) {
    _listening = false;
    if (auto* repository = app::Repository::getInstance())
      repository->resizer()->removeEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this));
  }
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::windows::dialogManager
