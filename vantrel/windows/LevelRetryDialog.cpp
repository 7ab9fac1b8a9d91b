/*
 * Runs the dialog shown after a lost level, offering a replay, a close and ways to get lives
 * through a video, friends or a Facebook login. When the level's end is still owed, replay and
 * close both go through sendLevelEnd, and LevelCloseCallback then finishes the state or moves on
 * to checkReplay, depending on _clickClose. A replay needs at least one life; otherwise the life
 * shop opens and its success callback resumes the replay. _leaving blocks repeated presses while
 * the window slides out, and _disposed stops late callbacks from working on a closed window.
 */
#include "vantrel/windows/LevelRetryDialog.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/graphics/layers/LifeEffect.h"
#include "vantrel/graphics/layers/RewardEffectsLayer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Method.h"
#include "vantrel/net/Methods.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/map/LifesPanelLumen.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UISecurityButton.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// Builds one JSON entry by joining adjacent string literals, so every argument must itself be a
// literal and not a variable. RETRY_IG("_tfTitle", "PopupCanvas.tfTitle", RETRY_TEXT) yields an
// entry named _tfTitle whose IG metadata holds the path PopupCanvas.tfTitle.
#define RETRY_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
// The variant without a path, for values that do not come from the template. They are marked
// optional, so the code has to cope with a null _rewardsLayer or _injector.
#define RETRY_I(field, type) \
  R"({"name":")" field R"(","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":")" type R"("})"
#define RETRY_BUTTON "com.tramlo.vantrel.ui.constructor.elements.UIButton"
#define RETRY_TEXT "lumen.text.TextField"
#define RETRY_BOX "lumen.display.DisplayObjectContainer"
#define RETRY_OBJECT "lumen.display.DisplayObject"

// Each bound member is listed twice, once in the JSON and once as a .field call, under the same
// name. Adding, renaming or removing one means changing both lists.
INJECT_CLASS(LevelRetryDialog, "com.tramlo.vantrel.windows.LevelRetryDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowWithTopList",
             R"({"vars":[)" RETRY_IG("_buttonClose", "PopupCanvas.ButtonClose", RETRY_BUTTON)
             "," RETRY_IG("_buttonRetry", "PopupCanvas.ButtonRetry", RETRY_BUTTON)
             "," RETRY_IG("_tfButtonRetry", "PopupCanvas.ButtonRetry.tfLabel", RETRY_TEXT)
             "," RETRY_IG("_buttonAsk", "PopupCanvas.ButtonAsk", "com.tramlo.vantrel.ui.constructor.elements.UISecurityButton")
             "," RETRY_IG("_tfButtonAsk", "PopupCanvas.ButtonAsk.tfLabel", RETRY_TEXT)
             "," RETRY_IG("_mailIcon", "PopupCanvas.ButtonAsk.LifesIcon", RETRY_OBJECT)
             "," RETRY_IG("_buttonVideo", "PopupCanvas.ButtonVideo", RETRY_BUTTON)
             "," RETRY_IG("_tfButtonVideo", "PopupCanvas.ButtonVideo.tfLabel", RETRY_TEXT)
             "," RETRY_IG("_heartVideoLives", "PopupCanvas.ButtonVideo.VideoLivesIcon", RETRY_OBJECT)
             "," RETRY_IG("_buttonVideoUnlim", "PopupCanvas.ButtonVideoUnlim", RETRY_BUTTON)
             "," RETRY_IG("_tfButtonVideoUnlim", "PopupCanvas.ButtonVideoUnlim.tfLabel", RETRY_TEXT)
             "," RETRY_IG("_heartVideoUnlimitedLives", "PopupCanvas.ButtonVideoUnlim.UnlimLivesIcon", RETRY_OBJECT)
             "," RETRY_IG("_buttonFBConnect", "PopupCanvas.ButtonFbConnect", "com.tramlo.vantrel.ui.constructor.elements.UIFBConnectButton")
             "," RETRY_IG("_txtButtonFacebookLabel", "PopupCanvas.ButtonFbConnect.tfLabel", RETRY_TEXT)
             "," RETRY_IG("_tfTitle", "PopupCanvas.tfTitle", RETRY_TEXT)
             "," RETRY_IG("_tfSelectBooster", "PopupCanvas.tfSelectBooster", RETRY_TEXT)
             "," RETRY_IG("_containerTopList", "ContainerTopList", RETRY_BOX)
             "," RETRY_IG("_containerAnim", "PopupCanvas.ContainerAnim", RETRY_BOX)
             "," RETRY_I("_rewardsLayer", "com.tramlo.vantrel.graphics.layers.RewardEffectsLayer")
             "," RETRY_I("_injector", "inject.Injector") "]}")
    .ctor<>()
    .field("_buttonClose", &LevelRetryDialog::_buttonClose)
    .field("_buttonRetry", &LevelRetryDialog::_buttonRetry)
    .field("_tfButtonRetry", &LevelRetryDialog::_tfButtonRetry)
    .field("_buttonAsk", &LevelRetryDialog::_buttonAsk)
    .field("_tfButtonAsk", &LevelRetryDialog::_tfButtonAsk)
    .field("_mailIcon", &LevelRetryDialog::_mailIcon)
    .field("_buttonVideo", &LevelRetryDialog::_buttonVideo)
    .field("_tfButtonVideo", &LevelRetryDialog::_tfButtonVideo)
    .field("_heartVideoLives", &LevelRetryDialog::_heartVideoLives)
    .field("_buttonVideoUnlim", &LevelRetryDialog::_buttonVideoUnlim)
    .field("_tfButtonVideoUnlim", &LevelRetryDialog::_tfButtonVideoUnlim)
    .field("_heartVideoUnlimitedLives", &LevelRetryDialog::_heartVideoUnlimitedLives)
    .field("_buttonFBConnect", &LevelRetryDialog::_buttonFBConnect)
    .field("_txtButtonFacebookLabel", &LevelRetryDialog::_txtButtonFacebookLabel)
    .field("_tfTitle", &LevelRetryDialog::_tfTitle)
    .field("_tfSelectBooster", &LevelRetryDialog::_tfSelectBooster)
    .field("_containerTopList", &LevelRetryDialog::_containerTopList)
    .field("_containerAnim", &LevelRetryDialog::_containerAnim)
    .field("_rewardsLayer", &LevelRetryDialog::_rewardsLayer)
    .field("_injector", &LevelRetryDialog::_injector);

#undef RETRY_IG
#undef RETRY_I
#undef RETRY_BUTTON
#undef RETRY_TEXT
#undef RETRY_BOX
#undef RETRY_OBJECT

using game::Delayed;
using ui::constructor::elements::UIElement;

namespace {
constexpr const char* CHANNEL = "Dailog";

// Listeners are built afresh for both adding and removing, so removal relies on the same dialog
// and handler pair being given both times.
template <class Handler>
lumen::events::EventListener listener(LevelRetryDialog* dialog, Handler handler) {
  return lumen::events::EventListener(dialog, handler);
}
// Scheduling and cancelling both use this helper, so killCallsTo is given the same target and
// method that were scheduled.
Delayed::Callback0 heartLanded(LevelRetryDialog* dialog) {
  return Delayed::Callback0(dialog, &LevelRetryDialog::lifeAnimation_completeHandler);
}
}  // namespace

// During construction, virtual calls resolve to this class's own versions, so a subclass override
// has no effect on the templates loaded here.
LevelRetryDialog::LevelRetryDialog() { loadTemplates(); }

void LevelRetryDialog::loadTemplates() {
  _templateLandscape = dialogTemplate(getTemplateLandscapeName());
  _templatePortrait = dialogTemplate(getTemplatePortraitName());
  // Landscape wins when both templates exist and portrait is the fallback. The three pointers are
  // set before build so that it can use them.
  _templateUnversal = _templateLandscape ? _templateLandscape : _templatePortrait;
  build();
}

LevelRetryDialog::~LevelRetryDialog() = default;

// The base class runs first, then the listeners go on. Each button is checked because a layout may
// lack it, and dispose removes the same set of listeners.
void LevelRetryDialog::onUIInitialized() {
  DialogWindowWithTopList::onUIInitialized();
  _analyticsKey = ANALYTICS_KEY;
  if (_buttonClose) _buttonClose->addEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onCloseClick));
  if (_buttonAsk) _buttonAsk->addEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onAskClick));
  if (_buttonRetry) _buttonRetry->addEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onRetryClick));
  heartAnimation();
  setVideoButtons();
}

// An empty armature name or a missing container skips the animation silently, while a missing
// library or clip is logged. In neither case does the dialog fail to open.
void LevelRetryDialog::heartAnimation() {
  const std::string armature = getArmatureName();
  if (armature.empty() || !_containerAnim) return;
  auto library = loader::AssetManager::getByName("COMMON");
  _armatureObj = library ? library->createRigAnimationClip(armature) : nullptr;
  if (!_armatureObj) {
    Cc::errorch(CHANNEL, "No animation " + armature + " in COMMON");
    return;
  }
  _containerAnim->addChild(_armatureObj);
  _armatureObj->gotoAndPlay(getAnimationName());
}

// Both video buttons share one handler and one label, because updateUI shows at most one of them,
// chosen by the reward of the current offer.
void LevelRetryDialog::setVideoButtons() {
  for (auto* button : {_buttonVideo.get(), _buttonVideoUnlim.get()})
    if (button) button->addEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onVideoClick));
  for (auto* label : {_tfButtonVideo.get(), _tfButtonVideoUnlim.get()})
    if (label) label->text(resources::T::domainText("common", "for_movie_adv"));
}

void LevelRetryDialog::initialize() {
  // The cast gives null both for a missing record and for one of another type, so the single check
  // below covers the two cases. The throw comes before any member has been changed.
  auto* params = dynamic_cast<dialogManager::dialogWindowParams::LevelLoseWindowParams*>(_params.get());
  if (!params) {
    const std::string got = _params ? "another parameter record" : "no parameter record";
    Cc::errorch(CHANNEL, getName() + " needs LevelLoseWindowParams, got " + got);
    throw foundation::errors::Error(getName() + " needs LevelLoseWindowParams");
  }
  _state = std::dynamic_pointer_cast<state::LevelState>(params->state);
  if (!_state) Cc::errorch(CHANNEL, getName() + ": no level state; replay and close only close the dialog");
  _sendEndLevel = params->sendEndLevel;
  _fuuuChecker = params->fuuuChecker;
  _startBoosters = params->startBoosters;
  // Without a state the level falls back to 0, and the dialog still opens.
  _level = _state ? _state->getLevel() : 0;
  _repository = domain::M3Repository::getInstance();
  _user = _repository ? _repository->user() : nullptr;

  setFriendsTop();
  showLivesPanel(true);
  // Subscribed before the first availability check, so that life changes from here on refresh the
  // buttons.
  listenLives(true);
  onCheckVideoAvailability();
  setTexts();
  analytics::FirebaseEventSender::firstLose(_level);
  if (const auto& lives = _user ? _user->lives() : nullptr; lives && lives->lives() == 0)
    analytics::FirebaseEventSender::firstDie(_level);
  // The friends panel opens after a delay. dispose cancels this call, which would otherwise reach
  // a dialog that has already been torn down.
  Delayed::call0(delayBeforeOpenFriendAnimation(), Delayed::Callback0(this, &LevelRetryDialog::openFriendsPanelCall));
}

std::shared_ptr<FriendsTopPanel> LevelRetryDialog::getTopFriendsPanel() { return std::make_shared<FriendsTopPanel>(); }

// A null panel from getTopFriendsPanel simply leaves the dialog without a top list.
void LevelRetryDialog::setFriendsTop() {
  _topPanel = getTopFriendsPanel();
  if (!_topPanel) return;
  // Only a class known to the registry is injected; an unregistered panel type is used as it was
  // constructed.
  if (_injector && inject::reflection::ClassRegistry::instance().classOf(*_topPanel)) _injector->injectInto(_topPanel);
  const auto record = _user ? _user->findLevel(_level) : nullptr;
  const auto* social = social::SocialApi::getInstance();
  // Friends are loaded if the player has scored on this level or has friends. With a score of 0
  // and no friends, the panel is still added but initFriends is not called.
  if ((record && record->scores() > 0) || (social && social->haveFriends())) _topPanel->initFriends(_level);
  setTopList(_topPanel);
  if (_containerTopList) _containerTopList->addChild(_topPanel);
}

void LevelRetryDialog::setTexts() {
  using resources::T;
  if (_tfButtonAsk) _tfButtonAsk->text(T::domainText(TRANSLATION_DOMAIN, "btnAsk"));
  if (_tfButtonRetry) _tfButtonRetry->text(T::domainText(TRANSLATION_DOMAIN, "btnReplay"));
  if (_tfTitle)
    _tfTitle->text(T::text("gameStartDialog_levelLabel", foundation::Value::array({domain::UserLevel::idToName(_level)})));
  if (_tfSelectBooster) _tfSelectBooster->text(T::domainText("common", "selectBoosters"));
}

void LevelRetryDialog::showLivesPanel(bool show) {
  if (!_rewardsLayer) return;
  _rewardsLayer->showCoinsAndLifes(show, show, false, show, PLACE);
}

// The lives panel is drawn by the rewards layer and not by this window, so it has to be shown and
// hidden along with it explicitly.
void LevelRetryDialog::updateVisibility(bool value) {
  DialogWindowWithTopList::updateVisibility(value);
  showLivesPanel(value);
}

// The flag makes repeated calls harmless: a second listenLives(true) does not subscribe twice, and
// a switch-off without an earlier switch-on does nothing. Both events lead to the same refresh.
void LevelRetryDialog::listenLives(bool on) {
  if (on == _listeningLives || !_repository) return;
  _listeningLives = on;
  foundation::events::setListening(_repository, domain::UserEvent::UPDATED, on, this, &LevelRetryDialog::onLifesUpdated);
  foundation::events::setListening(_repository, domain::UserEvent::LIFE_TIME_CHANGED, on, this,
                                   &LevelRetryDialog::onLifesUpdated);
}

// Guarded like listenLives, so dispose may switch it off whether or not a reward is playing.
void LevelRetryDialog::listenRewardComplete(bool on) {
  if (on == _listeningReward || !_rewardsLayer) return;
  _listeningReward = on;
  const auto handler = listener(this, &LevelRetryDialog::unlimitedlifeAnimation_completeHandler);
  if (on)
    _rewardsLayer->addEventListener(graphics::layers::RewardEffectsLayer::COMPLETE, handler);
  else
    _rewardsLayer->removeEventListener(graphics::layers::RewardEffectsLayer::COMPLETE, handler);
}

// Picks the video offer by how many times offers have been shown. With a limit of 3 and three
// lots, counts 0 to 2 give the first lot, 7 gives index 2, and 9 gives index 3, which is past the
// end, so the counter returns to 0 and the first lot comes round again. The lookup can therefore
// write to the repository.
std::shared_ptr<domain::BillingItem> LevelRetryDialog::getVideoLot() {
  std::vector<std::shared_ptr<domain::BillingItem>> lots;
  for (const auto& item : domain::BillingItemManager::getItems())
    if (item->id().find("lives_video") != std::string::npos) lots.push_back(item);
  // Ids are compared as text in descending order, so an id ending in _2 comes before one ending in
  // _10. The order decides which offer is shown first.
  std::sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a->id() > b->id(); });
  if (!_repository) return lots.empty() ? nullptr : lots.front();
  const auto* config = _repository->gameConfig();
  // A limit below 1 would divide by zero; each offer then gets one showing.
  const int limit = std::max(1, config ? config->prefailLotShowLimit() : 1);
  std::size_t index = static_cast<std::size_t>(std::max(0, _repository->buyLivesOpeningCount()) / limit);
  // An empty list also lands here: the counter is reset and the return below gives null.
  if (lots.size() < index + 1) {
    _repository->buyLivesOpeningCount(0);
    index = 0;
  }
  return lots.empty() ? nullptr : lots[index];
}

// _userCanSeeAdv can be true only with a lot in hand, an ad ready and a user allowed to watch it.
// Other methods rely on this and use the lot without a null check when the flag is set.
void LevelRetryDialog::updateVideoAdsStatus() {
  const auto* ads = _repository ? _repository->adManager() : nullptr;
  // The repository's ad manager decides when there is one; the global check is only the fallback.
  const bool ready = ads ? ads->isAvaliable() : services::VideoAdManager::available();
  _userCanSeeAdv = _videoLivesBillingItem && ready && _user && _user->canSeeVideoAdvForLife();
}

// Chooses the lot once per opening, since the ad status depends on having one. The counter goes up
// only when the offer can be shown, so openings without an ad do not use up a lot's turns.
void LevelRetryDialog::onCheckVideoAvailability() {
  _videoLivesBillingItem = getVideoLot();
  updateVideoAdsStatus();
  if (_userCanSeeAdv) {
    analytics::CategoryInterface::buttonGenerateDialog("generated_" + _videoLivesBillingItem->nameItem());
    if (_repository) _repository->buyLivesOpeningCount(_repository->buyLivesOpeningCount() + 1);
  }
  updateUI();
}

// A suffix for the names of the button events: three underscores and the lot's name while a video
// is on offer, otherwise empty.
std::string LevelRetryDialog::getVideoLotName() const {
  return _userCanSeeAdv && _videoLivesBillingItem ? "___" + _videoLivesBillingItem->nameItem() : std::string();
}

// Only eligibility is worked out again. The lot stays the one chosen at opening, so a ticking life
// timer neither swaps the offer nor advances its counter.
void LevelRetryDialog::onLifesUpdated(foundation::events::Event&) {
  if (_disposed) return;
  updateVideoAdsStatus();
  updateUI();
}

// A video offer takes precedence: it hides the ask and Facebook buttons and shows one of the two
// video buttons. Without an offer both video buttons go and the social ones are decided
// separately.
void LevelRetryDialog::updateUI() {
  if (_userCanSeeAdv) {
    const bool unlimited = _videoLivesBillingItem->hasReward(domain::Reward::TH_UNLIM_LIFE);
    if (_buttonVideo) _buttonVideo->visible(!unlimited);
    if (_buttonVideoUnlim) _buttonVideoUnlim->visible(unlimited);
    if (_buttonAsk) _buttonAsk->visible(false);
    if (_buttonFBConnect) _buttonFBConnect->visible(false);
    return;
  }
  if (_buttonVideo) _buttonVideo->visible(false);
  if (_buttonVideoUnlim) _buttonVideoUnlim->visible(false);
  updateUIForMobileFacebook();
}

// On mobile, asking friends needs a login, so exactly one of the ask and connect buttons is made
// visible. Elsewhere the ask button is always the one shown.
void LevelRetryDialog::updateUIForMobileFacebook() {
  if (_repository && _repository->isMobile()) {
    const auto* social = social::SocialApi::getInstance();
    const bool logged = social && social->isLoginedIn();
    if (_buttonAsk) _buttonAsk->visible(logged);
    if (_buttonFBConnect) {
      _buttonFBConnect->visible(!logged);
      // When the connect dialog closes this method runs again, so a successful login swaps the
      // connect button for the ask button.
      _buttonFBConnect->setConnectDialogCloseCallback([this] { updateUIForMobileFacebook(); })
          ->setLogInOutParameters(true, false);
    }
    return;
  }
  if (_buttonAsk) _buttonAsk->visible(true);
  if (_buttonFBConnect) _buttonFBConnect->visible(false);
}

std::string LevelRetryDialog::area() const { return analytics::M3Analytics::areaLevel(_level); }

// _leaving is not set here, because the replay is not certain yet: a player without lives is sent
// to the shop and must still be able to close. buyLiveSuccessCallback sets it once the replay goes
// ahead.
void LevelRetryDialog::onRetryClick(lumen::events::Event*) {
  if (closed() || _leaving) return;
  analytics::CategoryInterface::buttonClickDialog("btnRetry" + getVideoLotName(), area());
  if (!_sendEndLevel) {
    checkReplay();
    return;
  }
  sendLevelEnd(true);
}

void LevelRetryDialog::onCloseClick(lumen::events::Event*) {
  // The top panel slides out before the window closes: a second press in
  // that time would leave the level twice.
  if (closed() || _leaving) return;
  _leaving = true;
  showLivesPanel(false);
  analytics::CategoryInterface::buttonClickDialog("btnClose" + getVideoLotName(), area());
  // Has to be set before sendLevelEnd: without a connector the reply runs inside that call, and it
  // reads this flag to choose between finishing and replaying.
  _clickClose = true;
  if (_sendEndLevel)
    sendLevelEnd(false);
  else if (_state)
    _state->finishState();
  animateCloseFriendsPanel();
}

// Only a replay asks for the error handlers that offer a retry or a cancel; a close sends without
// them.
void LevelRetryDialog::sendLevelEnd(bool withErrorHandlers) {
  if (_dialogManager) _dialogManager->setWaitScreenVisible(true);
  auto method = net::Methods::makeLevelEnd(_level, 0, 0, false, ApplicationConfig::getInstance()->testAB());
  // The error handlers hold the dialog weakly, so they do nothing once it is gone, unlike the
  // reply below.
  std::weak_ptr<LevelRetryDialog> self = sharedFromThis<LevelRetryDialog>();
  if (withErrorHandlers)
    method->setOnNetworkErrorHandlers(
        [self](const net::NodePtr& node) {
          if (auto dialog = self.lock()) dialog->onLevelEndNetworkErrorRetry(node);
        },
        [self](const net::NodePtr& node) {
          if (auto dialog = self.lock()) dialog->onLevelEndNetworkErrorCancel(node);
        });
  // The reply may come after the close has taken the dialog off the screen:
  // it still owes the level's end, so the call keeps it until then.
  auto reply = [dialog = sharedFromThis<LevelRetryDialog>()](const foundation::Value& answer) {
    dialog->LevelCloseCallback(answer);
  };
  // With no connector, an empty map stands in for the answer. It has no error key, so
  // LevelCloseCallback carries on as after a success.
  if (auto* connector = net::ApiConnector::getInstance())
    connector->call(method, reply);
  else
    reply(foundation::Value::map());
}

// Sends the same method with its original callback, so a later success ends in LevelCloseCallback
// just as the first attempt would have.
void LevelRetryDialog::onLevelEndNetworkErrorRetry(const std::shared_ptr<net::MethodQueueNode>& node) {
  if (!node) return;
  if (auto* connector = net::ApiConnector::getInstance()) connector->call(node->method(), node->callback());
}

// Giving up on the replay becomes a close. _leaving is cleared first, or onCloseClick would return
// at once. While the dialog is still open, that close sends the level's end again, this time
// without error handlers.
void LevelRetryDialog::onLevelEndNetworkErrorCancel(const std::shared_ptr<net::MethodQueueNode>& node) {
  if (node) node->clearNetworkErrorHandlers();
  _leaving = false;
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  onCloseClick(nullptr);
}

void LevelRetryDialog::LevelCloseCallback(const foundation::Value& reply) {
  if (reply.isMap() && reply.has("error")) {
    Cc::errorch(LOG_CHANNEL, "end level data error");
    return;
  }
  // A slow reply can find the dialog closed by the Close press: the wait
  // screen, the record and the level's end are still this reply's to settle.
  if (!_disposed) animateCloseFriendsPanel();
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  // A reply that is not a map gives an empty value, and the user's data is then left as it was.
  const foundation::Value response = reply.isMap() ? reply["response"] : foundation::Value();
  // Must come before checkReplay, which reads the life count from this same user record.
  if (_user && response.isMap()) _user->updateData(response);
  // A close finishes the level even after the dialog is disposed, because the level's end is still
  // owed. A replay is dropped in that case, as there is no window left to start it from.
  if (_clickClose) {
    if (_state) _state->finishState();
  } else if (!_disposed) {
    checkReplay();
  }
}

// A missing life record counts as having no lives, so it opens the shop. With one life or more,
// the replay goes straight to the method that a purchase also ends in.
void LevelRetryDialog::checkReplay() {
  const auto& lives = _user ? _user->lives() : nullptr;
  if (!lives || lives->lives() < 1)
    callShopLifeDialog();
  else
    buyLiveSuccessCallback();
}

void LevelRetryDialog::callShopLifeDialog() {
  if (!_dialogManager) return;
  // The shop window may outlive this dialog, so its callback holds it weakly and a late purchase
  // does not revive it.
  std::weak_ptr<LevelRetryDialog> self = sharedFromThis<LevelRetryDialog>();
  _dialogManager->createWindow(dialogManager::DialogList::SHOP_LIFE,
                               std::make_shared<dialogManager::dialogWindowParams::BuyLifesWindowParams>(
                                   [self] {
                                     if (auto dialog = self.lock()) dialog->buyLiveSuccessCallback();
                                   },
                                   nullptr),
                               true);
}

// Reached both after a purchase and when the player already had a life, which is why the shop is
// closed only if it is open. _leaving is set first so that Close and Retry presses are ignored
// while the panel slides out.
void LevelRetryDialog::buyLiveSuccessCallback() {
  if (_disposed) return;
  _leaving = true;
  if (_dialogManager && _dialogManager->isWindowOpened(dialogManager::DialogList::SHOP_LIFE))
    _dialogManager->closeWindow(dialogManager::DialogList::SHOP_LIFE);
  if (_state) _state->replayState();
  animateCloseFriendsPanel();
}

// The dialog stays open while friends are asked. Without a repository or gift helper, only the
// click is recorded.
void LevelRetryDialog::onAskClick(lumen::events::Event*) {
  analytics::CategoryInterface::buttonClickDialog("btnAsk" + getVideoLotName(), area());
  auto params = std::make_shared<dialogManager::dialogWindowParams::FriendsListParams>();
  params->requestId = "Life";
  if (auto* gifts = _repository ? _repository->giftHelper() : nullptr) gifts->openFriendListDialog(params);
}

// Fetched on first use and then kept. The plain pointer is valid while _billingApi holds the
// service, and a null result is looked up again next time.
services::BillingApi* LevelRetryDialog::billingApi() {
  if (!_billingApi) _billingApi = services::BillingApi::getInstance();
  return _billingApi.get();
}

void LevelRetryDialog::onVideoClick(lumen::events::Event*) {
  if (closed() || !_videoLivesBillingItem) return;
  // A video can end long after the press, so both outcomes hold the dialog weakly and are dropped
  // once it is gone.
  std::weak_ptr<LevelRetryDialog> self = sharedFromThis<LevelRetryDialog>();
  if (auto* billing = billingApi())
    billing->buyVideoItem(
        _videoLivesBillingItem,
        [self] {
          if (auto dialog = self.lock()) dialog->onSuccessVideo();
        },
        [self](const std::string& reason) {
          if (auto dialog = self.lock()) dialog->onFailVideo(reason);
        });
}

// Success returns the opening counter to 0, so the next dialog starts again from the first lot.
// The bought counter goes up by one separately.
void LevelRetryDialog::onSuccessVideo() {
  if (_disposed || !_videoLivesBillingItem) return;
  analytics::FirebaseEventSender::livesBought(_videoLivesBillingItem->nameItem());
  if (_repository) {
    _repository->buyLivesOpeningCount(0);
    _repository->buyLivesByVideo(_repository->buyLivesByVideo() + 1);
  }
  analytics::CategoryInterface::buttonClickDialog("eventRewardsReceived_" + _videoLivesBillingItem->nameItem(), {});
  if (_videoLivesBillingItem->hasReward(domain::Reward::TH_UNLIM_LIFE)) {
    // The heart must be chosen before the effect starts, since the animation uses it as its
    // starting point. The choice follows the same reward test that picked the visible button in
    // updateUI.
    _currentHeart = _heartVideoUnlimitedLives;
    unlimitedLifeEffect();
  } else {
    _currentHeart = _heartVideoLives;
    lifeEffect();
  }
}

void LevelRetryDialog::onFailVideo(const std::string& reason) {
  // Only the ERROR reason brings up the notice that no ad is available; any other reason ends
  // quietly.
  if (_disposed || reason != services::BillingApi::ERROR) return;
  if (_dialogManager) _dialogManager->createWindow(dialogManager::DialogList::AD_NOT_AVALIABLE, nullptr, true);
}

// Plays one life's flight from the button to the lives panel. _heartFlying rejects a second start
// until lifeAnimation_completeHandler has cleared it.
void LevelRetryDialog::lifeEffect() {
  if (_heartFlying) return;
  if (_rewardsLayer) _rewardsLayer->showRewards({}, false, true, PLACE);
  _rewardsLayerActive = true;
  _heartFlying = true;
  ui::map::LifesPanelLumen* panel = _rewardsLayer ? _rewardsLayer->_lifesPanel.get() : nullptr;
  // The purchase has already counted the lives in: the panel keeps the
  // count from before until the heart lands on it.
  if (panel && !panel->frozen()) {
    const auto reward = _videoLivesBillingItem ? _videoLivesBillingItem->getReward(domain::Reward::TH_LIFE) : nullptr;
    const auto& lives = _user ? _user->lives() : nullptr;
    const int shown = lives ? lives->lives() : panel->count();
    panel->freeze();
    // With 5 lives after the purchase and a reward of 1, the panel shows 4 until the heart lands.
    // A missing or negative reward count subtracts nothing, and the result never drops below 0.
    panel->setCount(std::max(0, shown - (reward ? std::max(0, static_cast<int>(reward->count())) : 0)));
  }
  // The heart aims at the count text and falls back to the panel's icon. With no panel the target
  // stays null.
  lumen::display::DisplayObject* target = panel ? panel->_countTf.get() : nullptr;
  if (!target && panel) target = panel->getTargetIcon();
  if (_rewardsLayer) _lifeEffect = std::make_shared<graphics::layers::LifeEffect>(_rewardsLayer->iconTexture(domain::Reward::TH_LIFE));
  if (_lifeEffect && _lifeEffect->configure(*_rewardsLayer, _currentHeart.get(), target)) {
    std::weak_ptr<LevelRetryDialog> self = sharedFromThis<LevelRetryDialog>();
    _lifeEffect->animate(LIFE_ANIMATION_TIME, [self] {
      if (auto dialog = self.lock()) dialog->lifeAnimation_completeHandler();
    });
  } else {
    // Nowhere to fly: the life is counted after the flight's time all the same.
    _lifeEffect.reset();
    // Ends in the same handler as a real flight, so the flags and the rewards layer are settled
    // either way. That handler also cancels this call if dispose comes first.
    Delayed::call0(LIFE_ANIMATION_TIME, heartLanded(this));
  }
  if (_dialogManager && _dialogManager->soundManager) _dialogManager->soundManager->playSound(lifeSound());
}

void LevelRetryDialog::unlimitedLifeEffect() {
  if (_rewardsLayerActive) return;
  _rewardsLayerActive = true;
  // Subscribed before showRewards, so that a COMPLETE raised early is not missed.
  listenRewardComplete(true);
  if (!_rewardsLayer) return;
  graphics::layers::RewardEffectsLayer::Rewards rewards{
      std::make_shared<domain::RewardAnimationData>(domain::Reward::TH_UNLIM_LIFE, _currentHeart, 1)};
  _rewardsLayer->showRewards(rewards, true, true, PLACE);
}

// Called at the end of the flight, by the delayed fallback and by dispose. Each part is guarded by
// its own flag, so a repeated call does nothing.
void LevelRetryDialog::lifeAnimation_completeHandler() {
  if (_heartFlying) {
    Delayed::killCallsTo(heartLanded(this));
    // The effect is moved out before it is destroyed, leaving the member empty, so a nested call
    // cannot destroy it twice.
    if (auto heart = std::move(_lifeEffect)) heart->destroy();
    _heartFlying = false;
  }
  if (_rewardsLayerActive) {
    // Cleared before complete() for the same reason: a call back into this handler must not
    // complete the layer again.
    _rewardsLayerActive = false;
    if (_rewardsLayer) _rewardsLayer->complete();
  }
}

// Serves a single reward and then unsubscribes. The layer has just reported its own end, so
// complete() is not called here.
void LevelRetryDialog::unlimitedlifeAnimation_completeHandler(lumen::events::Event*) {
  listenRewardComplete(false);
  _rewardsLayerActive = false;
}

// Escape acts as a Close press with the same guards, and it counts as handled even when that press
// is ignored.
bool LevelRetryDialog::onEscapeButtonClicked() {
  onCloseClick(nullptr);
  return true;
}

void LevelRetryDialog::dispose() {
  // Set first, so that callbacks arriving during the teardown see the dialog as gone.
  _disposed = true;
  Delayed::killCallsTo(Delayed::Callback0(this, &LevelRetryDialog::openFriendsPanelCall));
  listenLives(false);
  listenRewardComplete(false);
  // Settles a heart still in flight, or an unlimited-life reward still showing, before the lives
  // panel is hidden.
  lifeAnimation_completeHandler();
  showLivesPanel(false);
  if (_repository && _repository->soundManager()) _repository->soundManager()->stopMusic("music_left_5moves", true);
  for (auto* button : {_buttonVideo.get(), _buttonVideoUnlim.get()})
    if (button) button->removeEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onVideoClick));
  if (_buttonClose) _buttonClose->removeEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onCloseClick));
  if (_buttonAsk) _buttonAsk->removeEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onAskClick));
  if (_buttonRetry) _buttonRetry->removeEventListener(UIElement::TRIGGERED, listener(this, &LevelRetryDialog::onRetryClick));
  // The base class goes last, once this class has taken its listeners off the buttons.
  DialogWindowWithTopList::dispose();
}

}  // namespace vantrel::windows
