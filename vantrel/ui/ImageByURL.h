/*
 * Declares a container for a single image and the texture behind it, holding the loader as well
 * when the picture comes by address. Image and texture stay null until a load succeeds and are
 * null again after dispose.
 */
#pragma once
#include <memory>
#include <string>

#include "display/display/DisplayObjectContainer.h"

namespace lumen::display {
class Image;
}
namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::ui {

class ImageLoader;

// Shows a texture it is given, or a picture loaded by address through an
// ImageLoader that only makes the texture.
class ImageByURL : public lumen::display::DisplayObjectContainer {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

  explicit ImageByURL(const std::string& url);
  explicit ImageByURL(TexturePtr texture);
  ~ImageByURL() override;

  void dispose() override;

  virtual void onImageLoadCompleted(bool loaded);
  virtual void createImageFromTexture();
  virtual void updateImage();
  virtual void alignImagePivot(const std::string& hAlign, const std::string& vAlign);

  const std::string& url() const { return _url; }
  lumen::display::Image* image() const { return _image.get(); }
  const TexturePtr& texture() const { return _texture; }
  // Null for a texture handed in and after dispose; the pointer stays owned here.
  ImageLoader* imageLoader() const { return _imgLoader.get(); }

 private:
  std::string _url;
  TexturePtr _texture;
  std::shared_ptr<lumen::display::Image> _image;
  // Empty until alignImagePivot is called, which updateImage reads as no alignment asked for.
  std::string _hAlign;
  std::string _vAlign;
  std::shared_ptr<ImageLoader> _imgLoader;
};

}  // namespace vantrel::ui
