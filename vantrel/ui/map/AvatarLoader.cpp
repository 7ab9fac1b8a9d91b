#include "vantrel/ui/map/AvatarLoader.h"

#include <exception>
#include <utility>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"

namespace vantrel::ui::map {

namespace {

class LoaderTaker : public loader::resourceDecoders::IResourceDecoder {
 public:
  LoaderTaker(AvatarLoader* owner, std::weak_ptr<int> alive) : _owner(owner), _alive(std::move(alive)) {}
  void decode(const foundation::Value& item, const std::string& url) override {
    if (_alive.expired()) return;
    _owner->onLoaded(url, item.as<lumen::textures::LumenTexture>());
  }
  void failed(const std::string& url) override {
    if (_alive.expired()) return;
    _owner->onFailed(url);
  }
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

 private:
  AvatarLoader* _owner;
  std::weak_ptr<int> _alive;
};

}  // namespace

AvatarLoader::AvatarLoader(std::string url, float width, float height, Complete onComplete)
    : _url(std::move(url)), _width(width), _height(height), _onComplete(std::move(onComplete)) {
  load(_url);
}

AvatarLoader::~AvatarLoader() = default;

void AvatarLoader::dispose() {
  _alive.reset();
  _onComplete = nullptr;
  Sprite::dispose();
}

void AvatarLoader::load(const std::string& url) {
  if (url.empty()) {
    onFailed(url);
    return;
  }
  loader::AvatarCacheLoader::getInstance()->loadImage(url, std::make_shared<LoaderTaker>(this, _alive));
}

void AvatarLoader::onLoaded(const std::string& url, const std::shared_ptr<lumen::textures::LumenTexture>& texture) {
  if (!_alive) return;
  if (!texture) {
    onFailed(url);
    return;
  }
  show(url, texture);
}

void AvatarLoader::onFailed(const std::string&) {
  if (!_alive) return;
  auto* social = social::SocialApi::getInstance();
  const std::string fallback = social ? social->defaultAvatar() : std::string();
  if (!_triedDefault && !fallback.empty() && fallback != _url) {
    _triedDefault = true;
    load(fallback);
    return;
  }
  showNoConnection();
}

void AvatarLoader::showNoConnection() {
  std::shared_ptr<lumen::textures::LumenTexture> texture;
  try {
    if (auto atlases = AtlasManager::getInstance()->getAtlases(loader::CoreLoaderBase::UI_ATLAS))
      texture = atlases->getTexture(NO_CONNECTION_TEXTURE, true);
  } catch (const std::exception& error) {
    Cc::warnch("AvatarLoader", error.what());
  }
  show(NO_CONNECTION_TEXTURE, texture);
}

void AvatarLoader::show(const std::string& what, const std::shared_ptr<lumen::textures::LumenTexture>& texture) {
  if (_picture) {
    _picture->removeFromParent();
    _picture.reset();
  }
  _shown = what;
  if (texture) {
    _picture = std::make_shared<lumen::display::Image>(texture);
    _picture->width(_width);
    _picture->height(_height);
    addChild(_picture);
  }
  if (_onComplete) _onComplete();
}

}  // namespace vantrel::ui::map
