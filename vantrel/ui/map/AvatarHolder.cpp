/*
 * Shows one person's picture inside a framed template, moves the frame about and can keep the
 * picture in step with the logged-in player's photo. Each kind's constructor calls build, which
 * looks up the kind's template and binds the picture container and the size box from it. setAvatar
 * then fills the container with a fresh AvatarLoader, and a social login change may call it again
 * with a new address. The running tween and the social listener both point back at the frame, so
 * dispose ends them before the base class is disposed.
 */
#include "vantrel/ui/map/AvatarHolder.h"

#include <exception>

#include "display/display/Sprite.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/map/AvatarLoader.h"

namespace vantrel::ui::map {

// One metadata entry binding a member to a template path; the arguments must be string literals,
// as they are joined at compile time.
#define HOLDER_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(AvatarHolder, "com.tramlo.vantrel.ui.map.AvatarHolder", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" HOLDER_IG("_avatarContainer", "ContainerAvatar", "lumen.display.DisplayObjectContainer")
             "," HOLDER_IG("_avatarSize", "avatarSize", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_avatarContainer", &AvatarHolder::_avatarContainer)
    .field("_avatarSize", &AvatarHolder::_avatarSize);

// This kind and the next bind no members of their own, hence no metadata; the container and size
// box are declared on the base class.
INJECT_CLASS(AvatarHolderV, "com.tramlo.vantrel.ui.map.AvatarHolderV", "com.tramlo.vantrel.ui.map.AvatarHolder",
             nullptr)
    .ctor<>();

INJECT_CLASS(AvatarHolderH, "com.tramlo.vantrel.ui.map.AvatarHolderH", "com.tramlo.vantrel.ui.map.AvatarHolder",
             nullptr)
    .ctor<>();

INJECT_CLASS(AvatarHolderF, "com.tramlo.vantrel.ui.map.AvatarHolderF", "com.tramlo.vantrel.ui.map.AvatarHolder",
             R"({"vars":[)" HOLDER_IG("_sendLifeButton", "SendLifesBtnBg", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_sendLifeButton", &AvatarHolderF::_sendLifeButton);

#undef HOLDER_IG

namespace {
constexpr const char* CHANNEL = "AvatarHolder";
}

AvatarHolder::AvatarHolder() {
  touchGroup = true;
  // A missing atlas is logged and not passed on, so the frame can still be constructed.
  try {
    setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch(CHANNEL, std::string("Avatar frame without its atlas: ") + e.what());
  }
}

// Covers a frame destroyed without dispose, which would otherwise leave its handler registered.
AvatarHolder::~AvatarHolder() { unListenSocialUserChange(); }

// Only the kinds have a template; asking a bare base frame for one is an error.
std::string AvatarHolder::getTemplateName() const { throw foundation::errors::Error(OVERRIDE_ME); }

// Not called from the base constructor: there the virtual getTemplateName would still be the base
// version, which throws. When the library or the template is absent the frame stays empty, and
// setAvatar makes a container for it.
void AvatarHolder::build() {
  const std::string name = getTemplateName();
  auto* templates = UITemplateManager::getInstance();
  if (!templates->hasLib(loader::CoreLoaderBase::DIALOGS) ||
      !templates->hasTemplateJson(loader::CoreLoaderBase::DIALOGS, name)) {
    Cc::errorch(CHANNEL, "No avatar frame template " + name);
    return;
  }
  _templateLandscape = templates->getTemplateData(loader::CoreLoaderBase::DIALOGS, name);
  buildOrUpdateUI(_templateLandscape);
}

void AvatarHolder::onUIInitialized() {
  UIConstructor::onUIInitialized();
  // Whatever the template itself placed in the picture container is removed before the first
  // avatar.
  clearContainer();
}

lumen::display::DisplayObjectContainer* AvatarHolder::getAvatarContainer() const {
  if (_avatarContainer) return _avatarContainer.get();
  return _ownContainer.get();
}

void AvatarHolder::clearContainer() {
  if (auto* container = getAvatarContainer()) container->removeChildren(0, -1, true);
  _avatar.reset();
}

foundation::geom::Point AvatarHolder::globalPosition() const {
  const foundation::geom::Point local(x(), y());
  // x and y are relative to the parent, so the parent converts them; a frame without one returns
  // them unchanged.
  return parent() ? parent()->localToGlobal(local) : local;
}

void AvatarHolder::setAvatar(const std::string& id, const std::string& url) {
  // Made at most once, and only when the template gave no container.
  if (!_avatarContainer && !_ownContainer) {
    _ownContainer = std::make_shared<lumen::display::Sprite>();
    addChild(_ownContainer);
  }
  clearContainer();
  _id = id;
  _url = url;
  // The map finds the player's frame by its id.
  name(id);
  // The size box decides the size, or 34 by 34 without one. Until this has run both values are 0,
  // which socialApi_changedHandler reads as no picture yet.
  _width = _avatarSize ? _avatarSize->width() : AVATAR_SIZE;
  _height = _avatarSize ? _avatarSize->height() : AVATAR_SIZE;
  _avatar = std::make_shared<AvatarLoader>(url, _width, _height);
  getAvatarContainer()->addChild(_avatar);
}

void AvatarHolder::moveTo(float x, float y, float duration, Callback callback, foundation::Value parameter,
                          const Properties& extra) {
  // The earlier move ends here without its callback, so only the latest move reports back.
  removeTween();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", x).prop("y", y);
  for (const auto& [property, value] : extra) vars->prop(property, value);
  vars->onComplete(tween::core::TweenCallback::lambda(
      [this, callback = std::move(callback), parameter = std::move(parameter)] { onMoved(callback, parameter); }));
  auto tween = tween::Tween::to(tween::TweenTarget(this), duration, vars);
  // Stored before the immediate render below: that may finish the tween and run onMoved, which
  // clears _tween. Stored afterwards, a finished move would still count as moving.
  _tween = tween;
  // No duration: in place at once, not at the clock's next step.
  if (duration <= 0) tween->render(0, false, true);
}

void AvatarHolder::onMoved(Callback callback, const foundation::Value& parameter) {
  // Cleared before the callback, so the callback sees the frame at rest and may start another move
  // whose tween is not wiped afterwards.
  _tween.reset();
  if (callback) callback(parameter);
}

void AvatarHolder::removeTween() {
  if (!_tween) return;
  // Kept until the kill is over: the tween may be running this very call.
  auto tween = std::move(_tween);
  tween->kill();
}

void AvatarHolder::toggleButtonLife(bool visible) { useHandCursor(visible); }

void AvatarHolder::listenSocialUserChange() {
  // Already listening. If no dispatcher was available, _socialEvents stays null and a later call
  // tries again.
  if (_socialEvents) return;
  auto* api = social::SocialApi::getInstance();
  _socialEvents = api ? api->socialEvents() : nullptr;
  foundation::events::setListening(_socialEvents, social::ISocialApi::LOGIN_CHANGED, true, this,
                                   &AvatarHolder::socialApi_changedHandler);
}

void AvatarHolder::unListenSocialUserChange() {
  // Uses the remembered dispatcher, not the current one of the API, so the handler is removed
  // where it was added.
  foundation::events::setListening(_socialEvents, social::ISocialApi::LOGIN_CHANGED, false, this,
                                   &AvatarHolder::socialApi_changedHandler);
  _socialEvents = nullptr;
}

void AvatarHolder::socialApi_changedHandler(foundation::events::Event&) {
  // Only a frame that has shown a picture follows the player's photo.
  if (_width == 0 || _height == 0) return;
  auto* repository = app::Repository::getInstance();
  auto* user = repository ? repository->socialUser() : nullptr;
  if (!user) return;
  // _url is the address as given to setAvatar, before AvatarLoader replaces any. An unchanged
  // photo is not loaded again, but an empty address is, so that the default avatar is looked up
  // anew. The id stays the same.
  if (user->photo != _url || _url.empty()) setAvatar(_id, user->photo);
}

void AvatarHolder::dispose() {
  unListenSocialUserChange();
  removeTween();
  clearContainer();
  UIConstructor::dispose();
}

AvatarHolderV::AvatarHolderV() { build(); }
std::string AvatarHolderV::getTemplateName() const { return "avatarHolderV.json"; }

AvatarHolderH::AvatarHolderH() { build(); }
std::string AvatarHolderH::getTemplateName() const { return "avatarHolderH.json"; }

AvatarHolderF::AvatarHolderF() {
  useHandCursor(true);
  // Called from this constructor, so the build already reaches this class's own template name and
  // onUIInitialized.
  build();
}
std::string AvatarHolderF::getTemplateName() const { return "avatarHolderF.json"; }

void AvatarHolderF::onUIInitialized() {
  AvatarHolder::onUIInitialized();
  // The button starts out visible after the base class has set up the frame.
  toggleButtonLife(true);
}

void AvatarHolderF::toggleButtonLife(bool visible) {
  if (_sendLifeButton) _sendLifeButton->visible(visible);
  AvatarHolder::toggleButtonLife(visible);
}

// The button's visibility is the only record of this state; a template without the button means no
// life can be sent.
bool AvatarHolderF::canSendLife() const { return _sendLifeButton && _sendLifeButton->visible(); }

}  // namespace vantrel::ui::map
