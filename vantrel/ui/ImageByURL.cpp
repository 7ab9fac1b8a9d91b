/*
 * Shows one image made from a texture handed in or fetched through an ImageLoader. Both
 * constructors lead to createImageFromTexture, the address one by way of onImageLoadCompleted, and
 * a load without a texture adds nothing. The chosen alignment is stored apart from the image, so
 * it may be set before the picture arrives.
 */
#include "vantrel/ui/ImageByURL.h"

#include <utility>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "vantrel/ui/ImageLoader.h"

namespace vantrel::ui {

ImageByURL::ImageByURL(const std::string& url) : _url(url) {
  _imgLoader = std::make_shared<ImageLoader>(url, 0, 0, [this](bool loaded) { onImageLoadCompleted(loaded); });
  _imgLoader->justLoadTexture(true);
}

ImageByURL::ImageByURL(TexturePtr texture) : _texture(std::move(texture)) { createImageFromTexture(); }

ImageByURL::~ImageByURL() = default;

void ImageByURL::dispose() {
  if (_image) {
    _image->removeFromParent();
    _image->dispose();
    _image.reset();
  }
  if (_imgLoader) {
    // The loader frees the texture it made, unless another holder locks
    // its address; a loaded texture is not this object's to free twice.
    _imgLoader->dispose();
    _imgLoader.reset();
  } else if (_texture) {
    // A texture handed in belongs to this object from then on and is disposed of with it.
    _texture->dispose();
  }
  _texture.reset();
  DisplayObjectContainer::dispose();
}

void ImageByURL::onImageLoadCompleted(bool) {
  if (!_imgLoader) return;
  _texture = _imgLoader->getTexture();
  createImageFromTexture();
}

void ImageByURL::createImageFromTexture() {
  if (!_texture) return;
  _image = std::make_shared<lumen::display::Image>(_texture);
  addChild(_image);
  updateImage();
}

void ImageByURL::alignImagePivot(const std::string& hAlign, const std::string& vAlign) {
  _hAlign = hAlign;
  _vAlign = vAlign;
  updateImage();
}

void ImageByURL::updateImage() {
  // Both names are needed; until alignImagePivot has given them the image keeps its own pivot.
  if (_hAlign.empty() || _vAlign.empty() || !_image) return;
  _image->alignPivot(_hAlign.c_str(), _vAlign.c_str());
}

}  // namespace vantrel::ui
