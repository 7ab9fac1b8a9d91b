/*
 * Ranks friends on one level in a strip built from the dialogs' layout library. The constructor
 * resolves both layouts and builds the screen once; initFriends then subscribes to the top-updated
 * event and asks the helper for the level's top. The answer comes back through topUpdateHandler,
 * which stores the list and has updateAvatars replace the old entries with new ones. The login
 * state decides which of the connect and invite buttons is seen. _listeningOn remembers where the
 * subscription was made, so that dispose or the destructor can end it there.
 */
#include "vantrel/windows/FriendsTopPanel.h"

#include <algorithm>
#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/leaderboard/FriendTopData.h"
#include "vantrel/leaderboard/LevelTopHelper.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UISecurityButton.h"
#include "vantrel/windows/FriendTopItem.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// Builds one JSON entry by joining adjacent string literals, so the arguments must be literals and
// not variables. A dotted path such as ButtonInvite.tfLabel names a child inside another element.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
// The variant for collaborators that come from the injector and not from the layout. They are
// marked optional, which is why levelTopHelper() and eventDispatcher() have fallbacks and
// _injector is tested before use.
#define PANEL_I(field, type) \
  R"({"name":")" field R"(","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":")" type R"("})"
#define DO "lumen.display.DisplayObject"

// Each name in the JSON text has a .field call with the same name below. Keep the two lists in
// step when adding or renaming a member, since the compiler does not check the strings.
INJECT_CLASS(FriendsTopPanel, "com.tramlo.vantrel.windows.FriendsTopPanel",
             "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"ctor":[{"type":"int","optional":true}],"vars":[)"
             PANEL_I("_levelTopHelper", "com.tramlo.vantrel.leaderboard.LevelTopHelper")
             "," PANEL_I("_ed", "foundation.events.IEventDispatcher")
             "," PANEL_I("_injector", "inject.Injector")
             "," PANEL_IG("_buttonInvite", "ButtonInvite", "com.tramlo.vantrel.ui.constructor.elements.UISecurityButton")
             "," PANEL_IG("_inviteTfLabel", "ButtonInvite.tfLabel", "lumen.text.TextField")
             "," PANEL_IG("_buttonFBConnect", "ButtonFbConnect", "com.tramlo.vantrel.ui.constructor.elements.UIFBConnectButton")
             "," PANEL_IG("_tfConnect", "tfConnect", "lumen.text.TextField")
             "," PANEL_IG("_usersTopBg", "UsersTopBg", DO)
             "," PANEL_IG("_topListBg", "TopListBg", DO)
             "," PANEL_IG("_topListBossBg", "TopListBossBg", DO)
             "," PANEL_IG("_topListHardBg", "TopListHardBg", DO) "]}")
    .ctor<int>()
    .field("_levelTopHelper", &FriendsTopPanel::_levelTopHelper)
    .field("_ed", &FriendsTopPanel::_ed)
    .field("_injector", &FriendsTopPanel::_injector)
    .field("_buttonInvite", &FriendsTopPanel::_buttonInvite)
    .field("_inviteTfLabel", &FriendsTopPanel::_inviteTfLabel)
    .field("_buttonFBConnect", &FriendsTopPanel::_buttonFBConnect)
    .field("_tfConnect", &FriendsTopPanel::_tfConnect)
    .field("_usersTopBg", &FriendsTopPanel::_usersTopBg)
    .field("_topListBg", &FriendsTopPanel::_topListBg)
    .field("_topListBossBg", &FriendsTopPanel::_topListBossBg)
    .field("_topListHardBg", &FriendsTopPanel::_topListHardBg);

#undef PANEL_IG
#undef PANEL_I
#undef DO

const std::map<int, std::string> FriendsTopPanel::TEMPLATES_LANDSCAPE = {
    {TYPE_DEFAULT, "topList_landscape.json"}, {TYPE_BOSS, "topListBoss_landscape.json"}, {TYPE_HARD, "topListHard_landscape.json"}};
const std::map<int, std::string> FriendsTopPanel::TEMPLATES_PORTRAIT = {
    {TYPE_DEFAULT, "topList_portrait.json"}, {TYPE_BOSS, "topListBoss_portrait.json"}, {TYPE_HARD, "topListHard_portrait.json"}};

namespace {

constexpr const char* CHANNEL = "Dailog";

// A type outside the table gives an empty name, which dialogLayout turns into a logged null: type
// 1 finds the boss file, type 7 finds nothing.
std::string templateOf(const std::map<int, std::string>& table, int type) {
  auto it = table.find(type);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace

std::shared_ptr<ui::constructor::TemplateData> TopListLayouts::dialogLayout(const std::string& name) {
  auto* templates = ui::UITemplateManager::getInstance();
  // The library is checked before the template, so a library that is not there is not searched. An
  // empty name skips both checks and goes straight to the log.
  if (!name.empty() && templates->hasLib(loader::CoreLoaderBase::DIALOGS) &&
      templates->hasTemplateJson(loader::CoreLoaderBase::DIALOGS, name))
    return templates->getTemplateData(loader::CoreLoaderBase::DIALOGS, name);
  Cc::errorch(CHANNEL, "No dialog template " + name);
  return nullptr;
}

void TopListLayouts::buildOnce(ui::constructor::UIOrientation& screen) {
  auto* repository = app::Repository::getInstance();
  // Without a repository the stage counts as 0 by 0, and selectTemplate still gets to choose.
  const int width = repository ? repository->stageWidth() : 0;
  const int height = repository ? repository->stageHeight() : 0;
  auto chosen = screen.selectTemplate(width, height);
  if (!chosen) return;
  // A layout that throws while being prepared is logged and leaves the screen unbuilt, so the
  // constructor that called this still completes.
  try {
    chosen->initilize();
  } catch (const std::exception& e) {
    Cc::errorch("UI", "Template " + chosen->libName() + "/" + chosen->name() + " refused: " + e.what());
    return;
  }
  // The scale is set from the chosen layout before the elements are built from it.
  screen.updateScale(*chosen);
  screen.buildOrUpdateUI(chosen);
}

FriendsTopPanel::FriendsTopPanel(int type) : _type(type) {
  // The panel is decoration of its dialog: without its layouts it stays empty.
  try {
    setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    Cc::errorch(CHANNEL, std::string("Friends' top without its atlas: ") + e.what());
  }
  // Inside a constructor virtual calls stop at this class, so a subclass's override of these two
  // getters is not used here. _type is already set by the initializer list, which the getters
  // depend on.
  _templateLandscape = TopListLayouts::dialogLayout(getTemplateLandscape());
  _templatePortrait = TopListLayouts::dialogLayout(getTemplatePortrait());
  buildOnce();
}

FriendsTopPanel::~FriendsTopPanel() { listenTop(false); }

void FriendsTopPanel::buildOnce() {
  // One layout is enough, as the getters let it serve both shapes. With none, dialogLayout has
  // already logged the loss and there is nothing to build.
  if (_templateLandscape || _templatePortrait) TopListLayouts::buildOnce(*this);
}

std::string FriendsTopPanel::getTemplateLandscape() const { return templateOf(TEMPLATES_LANDSCAPE, _type); }
std::string FriendsTopPanel::getTemplatePortrait() const { return templateOf(TEMPLATES_PORTRAIT, _type); }

void FriendsTopPanel::onUIInitialized() {
  if (_inviteTfLabel) _inviteTfLabel->text(resources::T::domainText(TRANSLATION_DOMAIN, "btnAsk"));
  if (_buttonInvite)
    _buttonInvite->addEventListener("triggered", lumen::events::EventListener(this, &FriendsTopPanel::onInviteButtonClick));
  // The size arguments are ignored; the call is made for its effect on the backgrounds, which
  // exist from now on.
  onPostResize(0, 0);
  updateFacebookLoginButton();
}

void FriendsTopPanel::onPostResize(int, int) {
  // Touches go through the background to what lies under the panel.
  for (auto* background : {_topListBg.get(), _topListBossBg.get(), _topListHardBg.get()})
    if (background) background->touchable = false;
}

// Works out visibility in a chain, so the order matters: the connect button first, then the
// caption that follows it, then the users' background that is the caption's opposite. On mobile
// while logged out, connect and caption show while invite and background hide; once logged in, all
// four flip. Off mobile the result is the same as when logged in. A missing SocialApi counts as
// logged out.
void FriendsTopPanel::updateFacebookLoginButton() {
  auto* social = social::SocialApi::getInstance();
  if (_buttonFBConnect) {
    if (ApplicationConfig::isMobile()) {
      _buttonFBConnect->visible(!(social && social->isLoginedIn()));
      _buttonFBConnect->setConnectDialogCloseCallback([this] { onFacebookConnectDialogClosed(); });
      _buttonFBConnect->setLogInOutParameters(true, false);
      if (_buttonInvite) _buttonInvite->visible(!_buttonFBConnect->visible());
    } else {
      _buttonFBConnect->visible(false);
      if (_buttonInvite) _buttonInvite->visible(true);
    }
  }
  if (_tfConnect) {
    const bool shown = _buttonFBConnect && _buttonFBConnect->visible();
    _tfConnect->visible(shown);
    if (shown) {
      auto* config = ApplicationConfig::getInstance();
      // The OK wording needs both conditions: an SNG country and a build not limited to Facebook.
      // Otherwise the Facebook wording is used.
      const bool ok = config->isSNGCountry() && !config->isSocialNetworkFacebookAllowedOnly();
      _tfConnect->text(resources::T::domainText("common", ok ? "textLoginOKForProgress" : "textLoginFBForProgress"));
    }
  }
  if (_usersTopBg) _usersTopBg->visible(!(_tfConnect && _tfConnect->visible()));
}

leaderboard::LevelTopHelper* FriendsTopPanel::levelTopHelper() const {
  return _levelTopHelper ? _levelTopHelper : leaderboard::LevelTopHelper::getInstance().get();
}

foundation::events::IEventDispatcher* FriendsTopPanel::eventDispatcher() const {
  if (_ed) return _ed;
  auto* repository = app::Repository::getInstance();
  return repository ? repository->eventDispatcher() : nullptr;
}

// Removes the old subscription before adding a new one, so repeated initFriends calls do not stack
// handlers. Removal goes to the dispatcher stored in _listeningOn, even if _ed has changed since.
// The listener is built afresh on each call, so it has to match by target and method.
void FriendsTopPanel::listenTop(bool on) {
  const foundation::events::EventListener listener(this, &FriendsTopPanel::topUpdateHandler);
  if (_listeningOn) {
    _listeningOn->removeEventListener(leaderboard::LevelTopHelper::CURRENT_TOP_UPDATED, listener);
    _listeningOn = nullptr;
  }
  if (!on) return;
  _listeningOn = eventDispatcher();
  if (_listeningOn) _listeningOn->addEventListener(leaderboard::LevelTopHelper::CURRENT_TOP_UPDATED, listener);
}

void FriendsTopPanel::initFriends(int level) {
  _level = level;
  // Subscribing comes before the request, so an answer sent during makeTopForLevel itself is still
  // received.
  listenTop(true);
  auto* helper = levelTopHelper();
  if (helper) helper->makeTopForLevel(level, maxFriendsCount());
}

void FriendsTopPanel::topUpdateHandler(foundation::events::Event& event) {
  auto* top = dynamic_cast<leaderboard::TopUpdatedEvent*>(&event);
  // An event of another class counts as no top: the stored list is emptied and updateAvatars
  // clears the strip.
  _hasTopList = top != nullptr;
  _topList = top ? top->data : TopList();
  updateAvatars();
}

void FriendsTopPanel::updateAvatars() {
  removeAndDisposeItems();
  if (!_hasTopList) return;
  // The cap applies to records, before null ones are skipped. With 8 records and the second one
  // null, indexes 0 to 5 are read and 5 entries appear, in slots 1 to 5 without a gap, because
  // addItem numbers by entries added.
  const int n = std::min(static_cast<int>(_topList.size()), maxFriendsCount());
  if (n < 1) return;
  for (int i = 0; i < n; ++i) {
    const auto& record = _topList[static_cast<std::size_t>(i)];
    if (!record) continue;
    auto item = createTopItem(_type);
    if (!item) continue;
    // Injection precedes setContent, so the entry has its collaborators when its data arrives.
    if (_injector) _injector->injectInto(item);
    item->setContent(record->socialId, record->scores, record->place);
    addItem(item);
  }
}

std::shared_ptr<FriendTopItem> FriendsTopPanel::createTopItem(int type) { return std::make_shared<FriendTopItem>(type); }

void FriendsTopPanel::addItem(const std::shared_ptr<FriendTopItem>& item) {
  // Pushed before the name is made, so numbering starts at ContainerItem_1. An entry whose
  // container is missing stays in _friends, keeps its number and is still disposed later; the next
  // one tries the following slot.
  _friends.push_back(item);
  const std::string name = CONTAINER_ITEM + std::to_string(_friends.size());
  auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(getNamedObject(name));
  if (!container) {
    // Templates are data: a missing slot loses its entry, not the dialog.
    Cc::errorch(CHANNEL, "Can't find container '" + name + "'");
    return;
  }
  container->addChild(item);
}

void FriendsTopPanel::removeAndDisposeItems() {
  // The list is moved out and reset first, so code reached from dispose sees an empty _friends and
  // not a half-cleared one.
  auto items = std::move(_friends);
  _friends = {};
  for (const auto& item : items) {
    if (!item) continue;
    item->removeFromParent();
    item->dispose();
  }
}

void FriendsTopPanel::onInviteButtonClick(lumen::events::Event*) {
  auto* repository = app::Repository::getInstance();
  if (!repository) return;
  repository->giftHelper()->openFriendListDialog(
      std::make_shared<dialogManager::dialogWindowParams::FriendsListParams>(false));
}

void FriendsTopPanel::onFacebookConnectDialogClosed() {
  // The login state may have changed while the dialog was open, so the buttons are worked out
  // again and the top is requested anew, unless _level is -1.
  updateFacebookLoginButton();
  if (_level != -1) initFriends(_level);
}

void FriendsTopPanel::dispose() {
  listenTop(false);
  if (_buttonInvite)
    _buttonInvite->removeEventListener("triggered", lumen::events::EventListener(this, &FriendsTopPanel::onInviteButtonClick));
  // Entries and listeners go before the base class disposes of the screen that holds them.
  removeAndDisposeItems();
  UIOrientation::dispose();
}

}  // namespace vantrel::windows
