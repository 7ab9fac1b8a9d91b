#include "vantrel/ui/map/AvatarHolder.h"

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace vantrel::ui::map {

namespace {

// Hands the cached picture to its frame, unless a later load replaced it.
class PictureTaker : public loader::resourceDecoders::IResourceDecoder {
 public:
  PictureTaker(std::weak_ptr<lumen::display::Sprite> container, std::weak_ptr<int> loads, int load)
      : _container(std::move(container)), _loads(std::move(loads)), _load(load) {}
  void decode(const foundation::Value& item, const std::string&) override {
    auto container = _container.lock();
    auto loads = _loads.lock();
    auto texture = item.as<lumen::textures::LumenTexture>();
    if (!container || !loads || *loads != _load || !texture) return;
    auto picture = std::make_shared<lumen::display::Image>(texture);
    picture->width(AvatarHolder::AVATAR_SIZE);
    picture->height(AvatarHolder::AVATAR_SIZE);
    container->addChild(picture);
  }
  void failed(const std::string&) override {}
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

 private:
  std::weak_ptr<lumen::display::Sprite> _container;
  std::weak_ptr<int> _loads;
  int _load;
};

}  // namespace

AvatarHolder::AvatarHolder() : _pictureContainer(std::make_shared<lumen::display::Sprite>()) {
  addChild(_pictureContainer);
}

AvatarHolder::~AvatarHolder() = default;

void AvatarHolder::dispose() {
  if (_move) _move->kill();
  _move.reset();
  ++*_loads;
  Sprite::dispose();
}

void AvatarHolder::setAvatar(const std::string& id, const std::string& url) {
  _pictureContainer->removeChildren(0, -1, true);
  _id = id;
  _url = url;
  const int load = ++*_loads;
  if (url.empty()) return;
  if (auto* cache = loader::AvatarCacheLoader::getInstance())
    cache->loadImage(url, std::make_shared<PictureTaker>(_pictureContainer, _loads, load));
}

void AvatarHolder::moveTo(float x, float y, float duration, Callback callback, foundation::Value parameter,
                          const Properties& extra) {
  if (_move) _move->kill();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", x).prop("y", y);
  for (const auto& [name, value] : extra) vars->prop(name, value);
  if (callback)
    vars->onComplete(tween::core::TweenCallback::lambda(
        [callback = std::move(callback), parameter = std::move(parameter)] { callback(parameter); }));
  _move = tween::Tween::to(tween::TweenTarget(this), duration, vars);
}

}  // namespace vantrel::ui::map
