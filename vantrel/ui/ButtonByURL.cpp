/*
 * Turns a texture into a pressable button, at once when the texture is handed in, or later when an
 * ImageLoader reports back. Both routes meet in createButton, which does nothing without a
 * texture, so a failed load leaves the container empty. A press travels from the inner button's
 * TRIGGERED event through onClick to onClickCallback.
 */
#include "vantrel/ui/ButtonByURL.h"

#include <utility>

#include "display/display/Button.h"
#include "display/events/Event.h"
#include "display/textures/LumenTexture.h"
#include "vantrel/ui/ImageLoader.h"

namespace vantrel::ui {

ButtonByURL::ButtonByURL(const std::string& url, bool securityHack) : _url(url), _securityHack(securityHack) {
  _imgLoader = std::make_shared<ImageLoader>(url, 0, 0, [this](bool loaded) { onImageLoadCompleted(loaded); });
  _imgLoader->justLoadTexture(true);
}

ButtonByURL::ButtonByURL(TexturePtr texture, bool securityHack)
    : _securityHack(securityHack), _texture(std::move(texture)) {
  createButton();
}

ButtonByURL::~ButtonByURL() = default;

void ButtonByURL::dispose() {
  if (_button) _button->removeEventListener(lumen::events::Event::TRIGGERED, lumen::events::EventListener(this, &ButtonByURL::onClick));
  _button.reset();
  removeChildren(0, -1, true);
  if (_imgLoader) {
    // The loader frees the texture it made, unless another holder locks
    // its address.
    _imgLoader->dispose();
    _imgLoader.reset();
  } else if (_texture) {
    // Without a loader the texture was handed in, and it is disposed of here too: the caller gives
    // it up for good.
    _texture->dispose();
  }
  _texture.reset();
  onClickCallback = nullptr;
  DisplayObjectContainer::dispose();
}

void ButtonByURL::onImageLoadCompleted(bool) {
  // There is no loader to ask after dispose, nor while the constructor is still making it.
  if (!_imgLoader) return;
  _texture = _imgLoader->getTexture();
  createButton();
}

void ButtonByURL::createButton() {
  if (!_texture) return;
  _button = std::make_shared<lumen::display::Button>(_texture);
  _button->addEventListener(lumen::events::Event::TRIGGERED, lumen::events::EventListener(this, &ButtonByURL::onClick));
  addChild(_button);
}

void ButtonByURL::onClick(lumen::events::Event*) {
  if (onClickCallback) onClickCallback();
}

}  // namespace vantrel::ui
