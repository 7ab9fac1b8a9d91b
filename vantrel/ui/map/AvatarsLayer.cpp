/*
 * Keeps the map's framed pictures in a map by id and as children of the layer, and turns a tap on
 * a friend's frame into a social request for a life. Frames come in through addAvatar, which gives
 * the shared touch handler only to friends' frames that offer a life. lifeClickHandler checks the
 * tap, remembers its frame in _target and sends the request; friendRequestCallback finds the frame
 * there when the answer comes. removeAvatar and dispose take the handler off and let go of
 * _target, so a late answer has no frame to act on.
 */
#include "vantrel/ui/map/AvatarsLayer.h"

#include <algorithm>

#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/resources/SocialTexts.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"
#include "vantrel/ui/map/AvatarHolder.h"

namespace vantrel::ui::map {

INJECT_CLASS(AvatarsLayer, "com.tramlo.vantrel.ui.map.AvatarsLayer", nullptr,
             R"({"vars":[{"name":"_giftHelper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.gifts.GiftHelper"}]})")
    .ctor<>()
    .field("_giftHelper", &AvatarsLayer::_giftHelper);

AvatarsLayer::AvatarsLayer() = default;

AvatarsLayer::~AvatarsLayer() = default;

// The injected helper is optional and wins when present. The repository's is looked up anew on
// each call and may be null, so callers test the result.
gifts::GiftHelper* AvatarsLayer::giftHelper() const {
  if (_giftHelper) return _giftHelper.get();
  auto* repository = app::Repository::getInstance();
  return repository ? repository->giftHelper() : nullptr;
}

// Sets only the default for later addAvatar calls; frames already made keep their type.
void AvatarsLayer::setAvatarType(bool isBonus) { _defaultAvatarType = isBonus ? TYPE_V : TYPE_H; }

// The layer doesn't own the container, so it must stay alive while set here. It is read only to
// ask whether the map was scrolled during a tap.
void AvatarsLayer::setLocationsLumenContainer(lumen::location::LocationContainer* container) {
  _locationsLumenContainer = container;
}

AvatarHolder* AvatarsLayer::getAvatar(const std::string& id) const {
  auto it = _avatars.find(id);
  return it == _avatars.end() ? nullptr : it->second.get();
}

std::shared_ptr<AvatarHolder> AvatarsLayer::getAvatarHolderByType(int type) {
  switch (type) {
    case TYPE_V:
      return std::make_shared<AvatarHolderV>();
    case TYPE_H:
      return std::make_shared<AvatarHolderH>();
    case TYPE_F:
      return std::make_shared<AvatarHolderF>();
    default:
      throw foundation::errors::Error("Unknown avatar holder Type [" + std::to_string(type) + "] must be 1, 2 or 3");
  }
}

AvatarHolder* AvatarsLayer::addAvatar(const std::string& id, const std::string& url, std::optional<bool> isFriend,
                                      std::optional<bool> lifeAvailable, std::optional<int> avatarType) {
  // A call that leaves isFriend out means the player's own frame.
  const bool isFriendFrame = isFriend.value_or(false);
  AvatarHolder* holder = getAvatar(id);
  // The player's frame made before a network login serves the logged-in
  // player; it stays registered under the old id.
  if (!holder && !isFriendFrame) holder = getAvatar(ADMIN_ID);
  if (!holder) {
    // A type of 0 counts as not given: after setAvatarType(true) it makes type 1, while an
    // explicit 3 stays 3.
    const int type = avatarType && *avatarType != 0 ? *avatarType : _defaultAvatarType;
    // Made before anything is registered or shown, so that a bad type
    // leaves the layer as it was.
    auto made = getAvatarHolderByType(type);
    // Only a friend's frame can offer a life; lifeAvailable is ignored for the player.
    const bool life = isFriendFrame && lifeAvailable.value_or(false);
    made->toggleButtonLife(life);
    if (!isFriendFrame) made->listenSocialUserChange();
    if (isFriendFrame) {
      _listIdFriends.push_back(id);
      if (life) {
        _listLive.push_back(id);
        made->addEventListener(::lumen::events::TouchEvent::TOUCH,
                               ::lumen::events::EventListener(this, &AvatarsLayer::lifeClickHandler));
      }
    }
    _avatars[id] = made;
    // Index 0 puts the new frame beneath the ones already on the layer.
    addChildAt(made, 0);
    holder = made.get();
  }
  holder->setAvatar(id, url);
  return holder;
}

void AvatarsLayer::lifeClickHandler(::lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<::lumen::events::TouchEvent*>(event);
  auto* holder = touchEvent ? dynamic_cast<AvatarHolder*>(touchEvent->currentTarget()) : nullptr;
  if (!holder || !holder->canSendLife()) return;
  // An end counts only when the last press seen here was on a frame with the same id.
  if (touchEvent->getTouch(holder, ::lumen::events::TouchPhase::BEGAN)) _lastTapTarget = holder->id();
  ::lumen::events::Touch* ended = touchEvent->getTouch(holder, ::lumen::events::TouchPhase::ENDED);
  if (!ended) return;
  // One touch end is taken once, however often it is delivered.
  if (ended->timestamp() == _lastTapTimestamp) return;
  if (holder->id() != _lastTapTarget) return;
  // A drag of the map can also end on a frame, so a scroll that moved cancels the tap. With no
  // container set this test is passed over.
  auto* scroll = _locationsLumenContainer ? _locationsLumenContainer->scrollController() : nullptr;
  if (scroll && scroll->moved()) return;
  // Stored before the offline check, so a tap that only brought up the offline dialog is used up
  // too and doesn't open it twice.
  _lastTapTimestamp = ended->timestamp();
  if (services::ConnectDialog::showIfOffline()) return;
  // The callback is handed just the request, so the frame is kept here, with shared ownership,
  // until the answer arrives.
  _target = std::static_pointer_cast<AvatarHolder>(holder->sharedFromThis<::lumen::display::DisplayObject>());
  analytics::Analytics::trackDesign(LIFE_CLICK, 1, "");
  if (auto* helper = giftHelper())
    helper->requestToFriend(holder->id(), resources::SocialTexts::getText("hiKeepYourLife"), LIFE_REQUEST_KEY, "send",
                            false, gifts::GiftHelper::RequestCallback(this, &AvatarsLayer::friendRequestCallback));
}

// Success needs a remembered frame as well as a good answer: once removeAvatar has cleared
// _target, the answer is tracked as a failure and no gift is sent.
void AvatarsLayer::friendRequestCallback(std::shared_ptr<social::SocialRequest> request) {
  if (_target && request && request->succeeded()) {
    analytics::Analytics::trackDesign(LIFE_SUCCESS, 1, "");
    if (auto* helper = giftHelper()) helper->sendGiftToFriend({_target->id()}, gifts::GiftHelper::GIFT_LIFE, 1, nullptr);
    _target->toggleButtonLife(false);
    return;
  }
  analytics::Analytics::trackDesign(LIFE_FAIL, 1, "");
}

void AvatarsLayer::removeAvatar(const std::string& id) {
  auto it = _avatars.find(id);
  if (it == _avatars.end()) return;
  // This copy keeps the frame alive after the erase for the steps below.
  auto holder = it->second;
  _avatars.erase(it);
  holder->removeEventListener(::lumen::events::TouchEvent::TOUCH,
                              ::lumen::events::EventListener(this, &AvatarsLayer::lifeClickHandler));
  if (_target == holder) _target.reset();
  holder->removeFromParent();
  holder->dispose();
}

void AvatarsLayer::clearFriends() {
  // The loop runs over a local list, so nothing done during a removal can disturb it. An id whose
  // frame is already gone is skipped by removeAvatar.
  const auto friends = std::move(_listIdFriends);
  for (const auto& id : friends) removeAvatar(id);
  _listIdFriends.clear();
  _listLive.clear();
}

void AvatarsLayer::dispose() {
  // A request answered after the map has gone reaches nobody.
  if (auto* gifts = giftHelper())
    for (const auto& request : gifts->requests())
      if (request && request->callback == gifts::GiftHelper::RequestCallback(this, &AvatarsLayer::friendRequestCallback))
        request->removeCallback();
  _target.reset();
  // The listeners are bound to this layer's raw pointer, so they come off before the frames are
  // let go; a frame still held elsewhere could otherwise call a dead layer.
  for (auto& [id, holder] : _avatars)
    holder->removeEventListener(::lumen::events::TouchEvent::TOUCH,
                                ::lumen::events::EventListener(this, &AvatarsLayer::lifeClickHandler));
  _avatars.clear();
  Sprite::dispose();
}

}  // namespace vantrel::ui::map
