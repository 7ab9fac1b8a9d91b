/*
 * Implements the covers that lie under the dialogs. The manager adds a new cover to its layer and
 * its list, and init then builds the background, sizes it and subscribes to resizes; destroying
 * takes the cover out of the manager first and disposes it after that. The dimming cover is
 * shared: createBlocker adds a use, destroy gives one back, and reaching zero starts the fade that
 * ends in the real removal. The blur cover replaces its screenshot on each resize.
 */
#include <algorithm>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/app/ScreenshotExtension.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerAlpha.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerBlur.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerInvisible.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"

namespace vantrel::windows::dialogManager::blocker {

namespace {
foundation::events::EventListener resizeListener(BlockerLayerBase* blocker) {
  return foundation::events::EventListener(blocker, &BlockerLayerBase::onResizeEvent);
}
}  // namespace

// --- BlockerManager ---

BlockerManager::BlockerManager() : lumen::display::BaseLayer("LayerDialogOverlay") {}
BlockerManager::~BlockerManager() = default;

std::shared_ptr<BlockerLayerAlpha> BlockerManager::createBlocker() {
  // A cover that is still fading out is reused, because the pointer is reset only in
  // destroyAlphaLayer. Its count goes from 0 back to 1, and playAppear kills the fade together
  // with the removal waiting at its end.
  if (!_currentVisibleBlocker) {
    auto blocker = std::make_shared<BlockerLayerAlpha>(this, DIM_COLOR, DIM_ALPHA);
    addLayer(blocker);
    _currentVisibleBlocker = blocker;
  }
  auto blocker = _currentVisibleBlocker;
  blocker->incrementUseCount();
  blocker->playAppear();
  return blocker;
}

std::shared_ptr<BlockerLayerBlur> BlockerManager::createBlurBlocker() {
  auto blocker = std::make_shared<BlockerLayerBlur>(this);
  addLayer(blocker);
  // addChild has just put the cover on top; index 0 moves it below a dimming cover that is already
  // there.
  setChildIndex(blocker.get(), 0);
  return blocker;
}

std::shared_ptr<BlockerLayerInvisible> BlockerManager::createTransparentBlocker() {
  auto blocker = std::make_shared<BlockerLayerInvisible>(this);
  addLayer(blocker);
  return blocker;
}

void BlockerManager::addLayer(const std::shared_ptr<BlockerLayerBase>& blocker) {
  addChild(blocker);
  _layers.push_back(blocker);
  // Called on the finished object, since a base constructor could not reach the derived class's
  // createBack.
  blocker->init();
}

void BlockerManager::removeLayer(BlockerLayerBase* blocker) {
  auto it = std::find_if(_layers.begin(), _layers.end(), [&](const auto& b) { return b.get() == blocker; });
  // Kept alive until the caller is done with it.
  std::shared_ptr<BlockerLayerBase> keep;
  if (it != _layers.end()) {
    keep = *it;
    _layers.erase(it);
  }
  // A blocker that has already left this layer skips this step, so a repeated call changes
  // nothing.
  if (blocker->parent() == this) removeChild(blocker);
}

void BlockerManager::unlockAll() {
  // From the end, so blockers leaving the list meanwhile do not disturb the walk.
  for (std::size_t i = _layers.size(); i > 0; --i) {
    // One destroy may remove several blockers. If the first shrinks a list of 3 to 1, index 1 is
    // skipped and index 0 is still visited.
    if (i - 1 >= _layers.size()) continue;
    // A copy of the pointer, because destroy can erase the list entry it came from.
    auto blocker = _layers[i - 1];
    blocker->destroy();
  }
}

// --- BlockerLayerBase ---

BlockerLayerBase::BlockerLayerBase(BlockerManager* manager) : _manager(manager) {}
BlockerLayerBase::~BlockerLayerBase() = default;

void BlockerLayerBase::init() {
  _background = createBack();
  // Virtual: for the blur cover this first call also takes the first screenshot.
  onResize();
  if (_background) addChild(_background);
  if (auto* repository = app::Repository::getInstance()) {
    repository->resizer()->addEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this));
    _listening = true;
  }
}

void BlockerLayerBase::onResizeEvent(foundation::events::Event&) { onResize(); }

// An 800 by 600 stage gives a background of 1824 by 1624 placed at -512, -512. Without a
// repository the stage counts as 0 by 0, which leaves a 1024 square.
void BlockerLayerBase::onResize() {
  if (!_background) return;
  auto* repository = app::Repository::getInstance();
  const float w = repository ? static_cast<float>(repository->stageWidth()) : 0;
  const float h = repository ? static_cast<float>(repository->stageHeight()) : 0;
  _background->x(-EXTRA_SIZE);
  _background->y(-EXTRA_SIZE);
  _background->width(w + 2 * EXTRA_SIZE);
  _background->height(h + 2 * EXTRA_SIZE);
}

void BlockerLayerBase::updateVisibility(bool value) {
  if (!_destroyed) visible(value);
}

void BlockerLayerBase::destroy() {
  if (_destroyed) return;
  // Leaving the manager may drop the last other reference, so this one holds the object until the
  // method has ended. It requires that the blocker is owned by a shared_ptr.
  auto keep = sharedFromThis<BlockerLayerBase>();
  if (_manager) _manager->removeLayer(this);
  dispose();
  _destroyed = true;
}

std::shared_ptr<lumen::display::DisplayObject> BlockerLayerBase::createBack() {
  throw foundation::errors::Error("Override me");
}

void BlockerLayerBase::dispose() {
  if (_listening) {
    _listening = false;
    if (auto* repository = app::Repository::getInstance())
      repository->resizer()->removeEventListener(app::GameResizer::GAME_RESIZE_EVENT, resizeListener(this));
  }
  lumen::display::Sprite::dispose();
}

// --- BlockerLayerAlpha ---

BlockerLayerAlpha::BlockerLayerAlpha(BlockerManager* manager, std::uint32_t color, float alpha)
    : BlockerLayerBase(manager), _color(color), _alpha(alpha) {}
BlockerLayerAlpha::~BlockerLayerAlpha() = default;

std::shared_ptr<lumen::display::DisplayObject> BlockerLayerAlpha::createBack() {
  auto quad = std::make_shared<lumen::display::Quad>(64, 64, _color);
  quad->name("dialogModalBackAlpha");
  // Fully transparent at first, so that the first playAppear fades up from nothing.
  quad->alpha(0);
  return quad;
}

void BlockerLayerAlpha::playAppear() {
  if (!_background) return;
  // Stops a running fade so that two tweens never drive the same alpha. The new one starts from
  // the present value; for a cover already at 0.7 it changes nothing.
  tween::Tween::killTweensOf(_background);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("alpha", _alpha);
  tween::Tween::to(_background, APPEAR_TIME, vars);
}

// onComplete runs inside this call when there is no background or its alpha is already 0,
// otherwise when the 0.2 second fade ends. A playAppear in between kills the tween and the
// callback with it.
void BlockerLayerAlpha::playDiappear(foundation::Callback<void()> onComplete) {
  if (!_background) {
    if (onComplete) onComplete();
    return;
  }
  tween::Tween::killTweensOf(_background);
  if (_background->alpha() == 0) {
    if (onComplete) onComplete();
    return;
  }
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("alpha", 0).onComplete(tween::core::TweenCallback::lambda([onComplete] {
    if (onComplete) onComplete();
  }));
  tween::Tween::to(_background, DISAPPEAR_TIME, vars);
}

void BlockerLayerAlpha::destroy() {
  if (_destroyed) return;
  --_useCount;
  // With two uses, the first destroy takes the count to 1 and leaves the cover as it is; the
  // second reaches 0 and starts the fade. _destroyed is set only after that, through
  // destroyAlphaLayer.
  if (_useCount == 0) playDiappear(foundation::Callback<void()>(this, &BlockerLayerAlpha::destroyAlphaLayer));
}

void BlockerLayerAlpha::destroyAlphaLayer() {
  auto keep = sharedFromThis<BlockerLayerAlpha>();
  // Reset before the disposal, so that the next createBlocker makes a new cover instead of taking
  // up this one.
  if (_manager) _manager->resetCurrentVisibleBlocker();
  // Names the base version, because the override here would only count down another use.
  BlockerLayerBase::destroy();
}

void BlockerLayerAlpha::dispose() {
  // A fade left running would go on changing the background after its disposal.
  if (_background) tween::Tween::killTweensOf(_background);
  BlockerLayerBase::dispose();
}

// --- BlockerLayerBlur ---

BlockerLayerBlur::BlockerLayerBlur(BlockerManager* manager) : BlockerLayerBase(manager) {}
BlockerLayerBlur::~BlockerLayerBlur() = default;

std::shared_ptr<lumen::display::DisplayObject> BlockerLayerBlur::createBack() {
  // Starts empty. onResize adds the image once there is a texture, and sizes the image, not this
  // container.
  _container = std::make_shared<lumen::display::Sprite>();
  return _container;
}

void BlockerLayerBlur::onResize() {
  destroyTexture();
  auto* layers = app::ApplicationLayers::getInstance();
  auto show = [layers](bool value) {
    if (!layers) return;
    if (layers->clickBlocker) layers->clickBlocker->visible(value);
    if (layers->dialogLayer) layers->dialogLayer->visible(value);
    if (layers->dialogLayerTop) layers->dialogLayerTop->visible(value);
  };
  // The dialogs must be out of the picture, or they would appear blurred behind themselves.
  show(false);
  if (!ApplicationConfig::isMobileCanvas()) {
    try {
      captureTexture();
      if (_texture && _container) {
        if (!_image) {
          _image = std::make_shared<lumen::display::Image>(_texture);
          _container->addChild(_image);
        } else {
          // The image stays in the container and only changes its texture, so a resize adds no
          // second child.
          _image->texture(_texture);
        }
        auto* repository = app::Repository::getInstance();
        _image->x(0);
        _image->y(0);
        _image->width(repository ? static_cast<float>(repository->stageWidth()) : _image->width());
        _image->height(repository ? static_cast<float>(repository->stageHeight()) : _image->height());
      }
    } catch (const std::exception& e) {
      Cc::errorch("BlockerLayerBlur", std::string("Error creating screenshot for blur layer: ") + e.what());
    }
  }
  // Shown again whatever happened above.
  show(true);
}

void BlockerLayerBlur::captureTexture() {
  _screenshot = app::ScreenshotExtension::makeScreenshot(true);
  if (!_screenshot) throw foundation::errors::Error("no screenshot");
  // Blurs the pixels in place, which has to happen before the texture is made from them.
  app::ScreenshotExtension::blurNativeTexture(*_screenshot, BLUR_STRENGTH);
  _texture = lumen::textures::LumenTexture::fromBitmapData(_screenshot, false, false, 1);
}

// The texture goes before the screenshot it was made from. Both pointers are reset, so a second
// call finds nothing to do.
void BlockerLayerBlur::destroyTexture() {
  if (_texture) {
    _texture->dispose();
    _texture.reset();
  }
  if (_screenshot) {
    _screenshot->dispose();
    _screenshot.reset();
  }
}

void BlockerLayerBlur::dispose() {
  destroyTexture();
  BlockerLayerBase::dispose();
}

// --- BlockerLayerInvisible ---

std::shared_ptr<lumen::display::DisplayObject> BlockerLayerInvisible::createBack() {
  // The 64 by 64 size is only a start, replaced when init calls onResize.
  auto quad = std::make_shared<lumen::display::Quad>(64, 64, 255);
  quad->name("dialogModalBackInvisible");
  quad->alpha(0);
  return quad;
}

}  // namespace vantrel::windows::dialogManager::blocker
