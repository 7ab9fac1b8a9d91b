#pragma once
#include <functional>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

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
class AvatarLoader : public lumen::display::Sprite {
 public:
  static constexpr const char* NO_CONNECTION_TEXTURE = "IconNoConnectionAvatar";
  using Complete = std::function<void()>;

  AvatarLoader(std::string url, float width, float height, Complete onComplete = nullptr);
  ~AvatarLoader() override;

  void dispose() override;

  const std::string& url() const { return _url; }
  // The address whose picture is shown, or NO_CONNECTION_TEXTURE; empty
  // until one is.
  const std::string& shown() const { return _shown; }
  lumen::display::Image* picture() const { return _picture.get(); }

  // Called by the cache.
  void onLoaded(const std::string& url, const std::shared_ptr<lumen::textures::LumenTexture>& texture);
  void onFailed(const std::string& url);

 private:
  void load(const std::string& url);
  void showNoConnection();
  void show(const std::string& what, const std::shared_ptr<lumen::textures::LumenTexture>& texture);

  std::string _url;
  float _width;
  float _height;
  Complete _onComplete;
  std::string _shown;
  std::shared_ptr<lumen::display::Image> _picture;
  bool _triedDefault = false;
  // Follows the loader's life, so a picture arriving after disposal is dropped.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vantrel::ui::map
