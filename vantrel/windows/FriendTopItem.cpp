/*
 * Runs one row of the friends' top list: a user's name, picture, score and place, and a button
 * that sends that friend a life. The constructor chooses a layout for each orientation by row type
 * and builds the row, onUIInitialized puts it in its empty look, and setContent fills it for one
 * user. A press on the button goes through two answers, first onConfirmSend for the request, then
 * lifeSendCallback for the gift. setGiftVisible ties the button's visibility to its pulse, so both
 * are changed through it; dispose cuts the pulse and the pending answers.
 */
#include "vantrel/windows/FriendTopItem.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/Tween.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/SocialTexts.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/map/AvatarLoader.h"
#include "vantrel/windows/FriendsTopPanel.h"

namespace vantrel::windows {

// Joins string literals into one JSON record, so every argument must be a literal. For _tfScore it
// gives the field name "_tfScore" and the child name "tfScore"; a dotted value such as
// "Avatar.ContainerAvatar" names a child inside another.
#define ITEM_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define DO "lumen.display.DisplayObject"
#define DOC "lumen.display.DisplayObjectContainer"

// The names in the JSON and in the field calls must agree, so a new injected member needs an entry
// in both lists. _giftHelper is marked optional and may stay null.
INJECT_CLASS(FriendTopItem, "com.tramlo.vantrel.windows.FriendTopItem", "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"ctor":[{"type":"int","optional":false}],"vars":[)"
             R"({"name":"_giftHelper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.gifts.GiftHelper"})"
             "," ITEM_IG("_tfPlayerName", "tfPlayerName", "lumen.text.TextField")
             "," ITEM_IG("_tfScore", "tfScore", "lumen.text.TextField")
             "," ITEM_IG("_livesButton", "ButtonLifesIcon", "com.tramlo.vantrel.ui.constructor.elements.UIButton")
             "," ITEM_IG("_avatarPlace", "Avatar", DOC)
             "," ITEM_IG("_containerAvatar", "Avatar.ContainerAvatar", DOC)
             "," ITEM_IG("_playerFrame", "Avatar.PlayerAvatarFrame", DO)
             "," ITEM_IG("_friendFrame", "Avatar.FriendAvatarFrame", DO)
             "," ITEM_IG("_place1", "Place_1", DO)
             "," ITEM_IG("_place2", "Place_2", DO)
             "," ITEM_IG("_place3", "Place_3", DO)
             "," ITEM_IG("_placeDefault", "PlaceDefault", DO)
             "," ITEM_IG("_tfPlace", "PlaceDefault.tfPlace", "lumen.text.TextField")
             "," ITEM_IG("_mePlayerSelection", "PlayerSelection", DO) "]}")
    .ctor<int>()
    .field("_giftHelper", &FriendTopItem::_giftHelper)
    .field("_tfPlayerName", &FriendTopItem::_tfPlayerName)
    .field("_tfScore", &FriendTopItem::_tfScore)
    .field("_livesButton", &FriendTopItem::_livesButton)
    .field("_avatarPlace", &FriendTopItem::_avatarPlace)
    .field("_containerAvatar", &FriendTopItem::_containerAvatar)
    .field("_playerFrame", &FriendTopItem::_playerFrame)
    .field("_friendFrame", &FriendTopItem::_friendFrame)
    .field("_place1", &FriendTopItem::_place1)
    .field("_place2", &FriendTopItem::_place2)
    .field("_place3", &FriendTopItem::_place3)
    .field("_placeDefault", &FriendTopItem::_placeDefault)
    .field("_tfPlace", &FriendTopItem::_tfPlace)
    .field("_mePlayerSelection", &FriendTopItem::_mePlayerSelection);

#undef ITEM_IG
#undef DO
#undef DOC

const std::map<int, std::string> FriendTopItem::TEMPLATE_PORTRAIT = {
    {FriendsTopPanel::TYPE_DEFAULT, "topListItem_portrait.json"},
    {FriendsTopPanel::TYPE_BOSS, "topListItemBoss_portrait.json"},
    {FriendsTopPanel::TYPE_HARD, "topListItemHard_portrait.json"}};
const std::map<int, std::string> FriendTopItem::TEMPLATES_LANDSCAPE = {
    {FriendsTopPanel::TYPE_DEFAULT, "topListItem_landscape.json"},
    {FriendsTopPanel::TYPE_BOSS, "topListItemBoss_landscape.json"},
    {FriendsTopPanel::TYPE_HARD, "topListItemhard_landscape.json"}};

namespace {

constexpr const char* CHANNEL = "Dailog";

std::string templateOf(const std::map<int, std::string>& table, int type) {
  auto it = table.find(type);
  return it == table.end() ? std::string() : it->second;
}

// Works byte by byte: 'b' (98) becomes 98 - 97 + 65 = 66, 'B', while the bytes of a UTF-8 letter
// such as é lie outside a to z and stay as they are.
std::string upper(std::string text) {
  // Culture-invariant: only the ASCII letters change.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void show(const std::shared_ptr<lumen::display::DisplayObject>& object, bool visible) {
  if (object) object->visible(visible);
}

}  // namespace

FriendTopItem::FriendTopItem(int type) : _type(type) {
  try {
    setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch(CHANNEL, std::string("Friends' top entry without its atlas: ") + e.what());
  }
  _templateLandscape = TopListLayouts::dialogLayout(getTemplateLandscape());
  _templatePortrait = TopListLayouts::dialogLayout(getTemplatePortrait());
  if (auto* repository = app::Repository::getInstance())
    if (auto* me = repository->socialUser()) _myUser = me->sharedFromThis<social::SocialUser>();
  // One layout is enough to build from. With neither, nothing is built here and the injected views
  // can stay null, which is why the methods check them.
  if (_templateLandscape || _templatePortrait) TopListLayouts::buildOnce(*this);
}

FriendTopItem::~FriendTopItem() = default;

std::string FriendTopItem::getTemplateLandscape() const { return templateOf(TEMPLATES_LANDSCAPE, _type); }

// When only the default portrait layout is in use, a TYPE_BOSS row gets
// "topListItem_portrait.json" but still "topListItemBoss_landscape.json" in landscape.
std::string FriendTopItem::getTemplatePortrait() const {
  return templateOf(TEMPLATE_PORTRAIT, isOnlyDefaultFriendTopItemTemplate() ? FriendsTopPanel::TYPE_DEFAULT : _type);
}

gifts::GiftHelper* FriendTopItem::giftHelper() const {
  // An injected helper takes precedence over the repository's; callers must expect null when there
  // is neither.
  if (_giftHelper) return _giftHelper;
  auto* repository = app::Repository::getInstance();
  return repository ? repository->giftHelper() : nullptr;
}

void FriendTopItem::onUIInitialized() {
  for (int i = 0; i < numChildren(); ++i) {
    auto* child = getChildAt(i);
    if (child && child != _livesButton.get()) child->touchable = false;
  }
  show(_place1, false);
  show(_place2, false);
  show(_place3, false);
  show(_placeDefault, false);
  show(_mePlayerSelection, false);
  setGiftVisible(false);
  if (_livesButton)
    _livesButton->addEventListener("triggered", lumen::events::EventListener(this, &FriendTopItem::onLiveButtonClick));
  // This text stays until setContent writes a score, so a friend who is not in the game keeps it.
  if (_tfScore) _tfScore->text(resources::T::domainText(FriendsTopPanel::TRANSLATION_DOMAIN, "btnAsk"));
  if (_livesButton) {
    // The rest scale is read before the first pulse can change it; every pulse step and the reset
    // are reckoned from these values.
    _iconStartScaleX = _livesButton->scaleX();
    _iconStartScaleY = _livesButton->scaleY();
  }
}

void FriendTopItem::setContent(const std::string& socialId, std::optional<int> score, std::optional<int> place) {
  _socialId = socialId;
  auto* social = social::SocialApi::getInstance();
  _curUser = social ? social->getFriendInfo(socialId) : nullptr;
  // The player may be absent from the friends' data, so their own id falls back to _myUser; any
  // other unknown id leaves the views as they were.
  if (!_curUser) {
    if (!_myUser || _myUser->id != socialId) return;
    _curUser = _myUser;
  }
  if (_tfPlayerName) _tfPlayerName->text(upper(_curUser->getName()));
  // The row can be filled again, so the earlier picture is detached and disposed before the new
  // one goes in.
  if (_avatar) {
    _avatar->removeFromParent();
    _avatar->dispose();
  }
  _avatar = std::make_shared<ui::map::AvatarLoader>(_curUser->photo, AVATAR_SIZE, AVATAR_SIZE);
  if (_containerAvatar) _containerAvatar->addChild(_avatar);

  const bool own = _myUser && _myUser->id == _curUser->id;
  show(_playerFrame, own);
  show(_mePlayerSelection, own);
  show(_friendFrame, !own);
  // A friend outside the game gets only name, picture and frame; the player's own row goes on
  // whatever inGame says.
  if (!_curUser->inGame && !own) return;

  setGiftVisible(!own);
  if (_tfScore) _tfScore->text(std::to_string(score.value_or(0)));
  // A missing place counts as 0 and shows no mark of its own. Places 1 to 3 each have their own
  // view, while 7, say, hides those three and writes "7" in _tfPlace.
  const int where = place.value_or(0);
  show(_place1, where == 1);
  show(_place2, where == 2);
  show(_place3, where == 3);
  if (where >= 4 && _placeDefault) {
    _placeDefault->visible(true);
    if (_tfPlace) _tfPlace->text(std::to_string(where));
  }
}

void FriendTopItem::onLiveButtonClick(lumen::events::Event*) {
  analytics::CategoryInterface::buttonClickDialog(LIVES_BUTTON, analytics::M3Analytics::areaSelectedLv());
  auto* helper = giftHelper();
  if (!helper) return;
  helper->requestToFriend(_socialId, resources::SocialTexts::getText("hiKeepYourLife"), "lifeSend", "send", false,
                          gifts::GiftHelper::RequestCallback(this, &FriendTopItem::onConfirmSend));
}

void FriendTopItem::onConfirmSend(std::shared_ptr<social::SocialRequest> request) {
  // A refused or failed request sends nothing; the button keeps pulsing.
  if (!request || !request->succeeded()) return;
  analytics::Analytics::trackDesign("Viral:EnergySendFriend:Shown", 1, std::string());
  if (auto* helper = giftHelper())
    helper->sendGiftToFriend({_socialId}, gifts::GiftHelper::GIFT_LIFE, 1,
                             gifts::GiftHelper::GiftCallback(this, &FriendTopItem::lifeSendCallback));
}

void FriendTopItem::lifeSendCallback() {
  analytics::Analytics::trackDesign("Viral:EnergySendFriend:Success", 1, std::string());
  setGiftVisible(false);
}

void FriendTopItem::setGiftVisible(bool visible) {
  // A late call on a destroyed row is logged and dropped before it touches the button.
  if (destroyed()) {
    Cc::logch(CHANNEL, DESTROYED);
    return;
  }
  if (!_livesButton) return;
  _livesButton->visible(visible);
  if (visible && !mailTween) {
    playMailAnimation();
    return;
  }
  if (!mailTween) return;
  // Both halves of the pulse go, or the shrinking half would start it again.
  tween::Tween::killTweensOf(tween::TweenTarget(_livesButton));
  mailTween.reset();
  // A killed tween leaves the button at whatever size it had reached, so the starting scale is put
  // back.
  _livesButton->scaleX(static_cast<float>(_iconStartScaleX));
  _livesButton->scaleY(static_cast<float>(_iconStartScaleY));
}

// Stretches the button, then scaleDownAnimation squeezes it and calls back here, which makes a
// loop that runs until it is stopped. From a scale of 1 the first half ends at 1.06 by 0.92 and
// the second at 0.94 by 1.08; both are offsets from the starting scale, so the size does not
// drift.
void FriendTopItem::playMailAnimation() {
  if (!_livesButton) return;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", static_cast<float>(_iconStartScaleX + 0.06))
      .prop("scaleY", static_cast<float>(_iconStartScaleY - 0.08))
      .onComplete(tween::core::TweenCallback(this, &FriendTopItem::scaleDownAnimation));
  mailTween = tween::RepeatTween::to(tween::TweenTarget(_livesButton), PULSE_TIME, vars);
}

void FriendTopItem::scaleDownAnimation() {
  // A reset mailTween marks the pulse as stopped, so the second half does not start.
  if (!_livesButton || !mailTween) return;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", static_cast<float>(_iconStartScaleX - 0.06))
      .prop("scaleY", static_cast<float>(_iconStartScaleY + 0.08))
      .onComplete(tween::core::TweenCallback(this, &FriendTopItem::playMailAnimation));
  tween::RepeatTween::to(tween::TweenTarget(_livesButton), PULSE_TIME, vars);
}

void FriendTopItem::dispose() {
  if (_livesButton) {
    tween::Tween::killTweensOf(tween::TweenTarget(_livesButton));
    _livesButton->removeEventListener("triggered", lumen::events::EventListener(this, &FriendTopItem::onLiveButtonClick));
  }
  mailTween.reset();
  UIOrientation::dispose();
  // Late answers must not reach a disposed entry.
  if (auto* helper = giftHelper()) {
    // These equal the callbacks this row handed to the helper, so only its own pending gifts and
    // requests lose their callback and those of other rows stay.
    const gifts::GiftHelper::GiftCallback sent(this, &FriendTopItem::lifeSendCallback);
    const gifts::GiftHelper::RequestCallback confirmed(this, &FriendTopItem::onConfirmSend);
    for (const auto& gift : helper->gifts())
      if (gift && gift->callback == sent) gift->removeCallback();
    for (const auto& request : helper->requests())
      if (request && request->callback == confirmed) request->removeCallback();
  }
}

}  // namespace vantrel::windows
