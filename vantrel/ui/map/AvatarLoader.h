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

namespace vantrel::ui::map {

// A picture by address, stretched to a fixed size: loaded through the avatar
// cache; when it fails, the network's default avatar, then the UI atlas's
// no-connection icon. The completion runs whenever a picture is shown, the
// fallback included.
class AvatarLoader : public lumen::display::Sprite, public loader::resourceDecoders::IResourceDecoder {
 public:
  static constexpr const char* ICON_NO_CONNECTION = "IconNoConnectionAvatar";
  static constexpr const char* NO_CONNECTION_TEXTURE = ICON_NO_CONNECTION;
  using Complete = std::function<void()>;
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

  // Starts loading at once.
  AvatarLoader(std::string url, float width, float height, Complete onComplete = nullptr);
  ~AvatarLoader() override;

  // An absent address, or a ".gif" one (which the display list cannot
  // show) of any host but "yahoo" and "mbga", gives the network's default
  // avatar.
  static std::string fixAvatarUrl(const std::string& url);

  void dispose() override;

  virtual std::string key() const { return _url; }
  void failed(const std::string& url) override;
  void decode(const foundation::Value& item, const std::string& url) override;
  virtual void initImage(const TexturePtr& texture);
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

  // The address asked for, after fixing.
  const std::string& url() const { return _url; }
  // The address whose picture is shown, or ICON_NO_CONNECTION; empty
  // until one is.
  const std::string& shown() const { return _shown; }
  lumen::display::Image* picture() const { return _picture.get(); }
  const TexturePtr& texture() const { return _texture; }
  bool disposed() const { return _disposed; }

  // Called by the cache.
  void onLoaded(const std::string& url, const TexturePtr& texture);
  void onFailed(const std::string& url);

 private:
  void load(const std::string& url);
  void showNoConnection();
  void show(const std::string& what, const TexturePtr& texture);

  std::string _url;
  float _maxWidth;
  float _maxHeight;
  Complete _loadCompleteCallback;
  std::string _shown;
  std::string _loading;
  TexturePtr _texture;
  std::shared_ptr<lumen::display::Image> _picture;
  bool _disposed = false;
  // Follows the loader's life, so a picture arriving after disposal is dropped.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vantrel::ui::map
