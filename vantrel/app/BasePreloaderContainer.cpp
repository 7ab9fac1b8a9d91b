/*
 * Shows one background picture centred on the screen: resize first lets updateImage choose or swap
 * the picture for the orientation, then takes the scale from its texture.
 */
#include "vantrel/app/BasePreloaderContainer.h"

#include <algorithm>

#include "display/textures/LumenTexture.h"

namespace vantrel::app {

void BasePreloaderContainer::resize(float width, float height) {
  updateImage(width, height);
  _portrait = width < height;
  _aspect = height != 0 ? width / height : 1;
  // A 1920 by 1080 screen and a texture 2048 wide give 1920 / 2048 = 0.9375. Without a usable
  // texture the previous scale stays.
  if (_back && _back->texture() && _back->texture()->width() > 0)
    _containerScale = std::max(width, height) / _back->texture()->width();
  scaleX(_containerScale);
  scaleY(_containerScale);
  x(width * 0.5f);
  y(height * 0.5f);
  if (_back) setChildIndex(_back.get(), 0);
}

void BasePreloaderContainer::updateImage(float width, float height) {
  const bool portrait = width < height;
  // The test for _back lets the first call build a picture even when the orientation equals the
  // initial _lastPortrait.
  if (_back && (isBackgroundTextureUniversal() || portrait == _lastPortrait)) return;
  _lastPortrait = portrait;
  if (_back) {
    _back->removeFromParent();
    if (auto texture = _back->texturePtr()) texture->dispose();
    _back->dispose();
    _back.reset();
  }
  auto texture = portrait ? getBackgroundTexturePortrait() : getBackgroundTextureLandscape();
  if (!texture) return;
  _back = std::make_shared<lumen::display::Image>(texture);
  _back->alignPivot();
  addChildAt(_back, 0);
}

void BasePreloaderContainer::dispose() {
  if (_back) {
    if (auto texture = _back->texturePtr()) texture->dispose();
    _back.reset();
  }
  Sprite::dispose();
}

}  // namespace vantrel::app
