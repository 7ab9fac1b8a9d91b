#pragma once
#include <functional>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace lumen::display {
class Image;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::loader {
class CoreResourceLoader;
}

namespace vantrel::ui {

// A picture fetched by its address (absolute with an http or https scheme,
// else below the game's resource address), shown as an image stretched to
// the given size and aligned by its pivot; a fallback texture stands in
// when loading fails. The address is locked as an asset while the loader
// lives, so that two loaders of one address share the texture's life.
class ImageLoader : public lumen::display::Sprite, public loader::resourceDecoders::IResourceDecoder {
 public:
  static constexpr const char* LOADER_NAME = "image_loader";
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;
  // Runs once per load: true when the picture is shown (or, with
  // justLoadTexture, made), false when it could not be loaded; the
  // fallback, when given, is shown before that call.
  using LoadComplete = std::function<void(bool loaded)>;

  // An empty address loads nothing and never calls back.
  explicit ImageLoader(std::string url, float maxWidth = 0, float maxHeight = 0,
                       LoadComplete loadCompleteCallback = nullptr, TexturePtr fallbackTexture = nullptr);
  ~ImageLoader() override;

  void dispose() override;

  void decode(const foundation::Value& item, const std::string& libId) override;
  void failed(const std::string& libId) override;
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

  virtual void alignImagePivot(const std::string& hAlign, const std::string& vAlign);
  virtual void updateImage();
  virtual const std::string& key() const { return _url; }
  virtual bool justLoadTexture() const { return _justLoadTexture; }
  virtual void justLoadTexture(bool value) { _justLoadTexture = value; }
  virtual TexturePtr getTexture() const { return _texture; }

  const std::string& url() const { return _url; }
  lumen::display::Image* image() const { return _image.get(); }
  bool isDisposed() const { return _disposed; }

 private:
  void show(const TexturePtr& texture);
  void complete(bool loaded);
  static loader::CoreResourceLoader* imageLoader();

  std::string _url;
  float _maxWidth;
  float _maxHeight;
  LoadComplete _loadCompleteCallback;
  TexturePtr _fallbackTexture;
  loader::CoreResourceLoader* _loader = nullptr;
  TexturePtr _texture;
  std::shared_ptr<lumen::display::Image> _image;
  std::string _hAlign = "left";
  std::string _vAlign = "top";
  bool _justLoadTexture = false;
  bool _disposed = false;
  // Lives as long as the loader takes answers; the queue's relay watches it.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vantrel::ui
