/*
 * Shows a level's name, goals, earned stars and friends' top, and starts the level on Play. The
 * constructor loads the layouts and builds the elements, onUIInitialized connects the buttons, and
 * initialize reads the parameter record, fills the content and schedules the star and panel
 * animations. Those delayed calls and the button listeners hold a plain pointer to the dialog, so
 * dispose withdraws them before the base class is torn down. Both ways out, onPlay and
 * onCloseClick, finish by animating the friends' panel closed, and _playDone keeps a level from
 * being started twice.
 */
#include "vantrel/windows/LevelStartDialog.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include <algorithm>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/dialogItems/RequirementCount.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// Builds the JSON entry of one injected field: its name, the template path to bind and its type.
// It works by joining adjacent literals, so the arguments must be string literals or macros that
// expand to them.
#define START_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define START_BUTTON "com.tramlo.vantrel.ui.constructor.elements.UIButton"
#define START_TEXT "lumen.text.TextField"
#define START_BOX "lumen.display.DisplayObjectContainer"

// A template-bound member appears twice, in the JSON with its path and type and in a field() call
// with its pointer. Both must use the same name, so a new element needs an entry in each list. The
// injector alone has no path and is marked optional, which is why setFriendsTop tests it.
INJECT_CLASS(LevelStartDialog, "com.tramlo.vantrel.windows.LevelStartDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowWithTopList",
             R"({"vars":[)" START_IG("_buttonClose", "PopupCanvas.ButtonClose", START_BUTTON)
             "," START_IG("_tfTitle", "PopupCanvas.tfTitle", START_TEXT)
             "," START_IG("_tfSelectBooster", "PopupCanvas.tfSelectBooster", START_TEXT)
             "," START_IG("_star1", "PopupCanvas.Star_1", START_BOX)
             "," START_IG("_star2", "PopupCanvas.Star_2", START_BOX)
             "," START_IG("_star3", "PopupCanvas.Star_3", START_BOX)
             "," START_IG("_containerGoalsItems", "PopupCanvas.ContainerGoalsItems", START_BOX)
             "," START_IG("_buttonPlay", "PopupCanvas.ButtonPlay", START_BUTTON)
             "," START_IG("_tfLabel", "PopupCanvas.ButtonPlay.tfLabel", START_TEXT)
             "," START_IG("_containerTopList", "ContainerTopList", START_BOX)
             R"(,{"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"}]})")
    .ctor<>()
    .field("_buttonClose", &LevelStartDialog::_buttonClose)
    .field("_tfTitle", &LevelStartDialog::_tfTitle)
    .field("_tfSelectBooster", &LevelStartDialog::_tfSelectBooster)
    .field("_star1", &LevelStartDialog::_star1)
    .field("_star2", &LevelStartDialog::_star2)
    .field("_star3", &LevelStartDialog::_star3)
    .field("_containerGoalsItems", &LevelStartDialog::_containerGoalsItems)
    .field("_buttonPlay", &LevelStartDialog::_buttonPlay)
    .field("_tfLabel", &LevelStartDialog::_tfLabel)
    .field("_containerTopList", &LevelStartDialog::_containerTopList)
    .field("_injector", &LevelStartDialog::_injector);

#undef START_IG
#undef START_BUTTON
#undef START_TEXT
#undef START_BOX

namespace {
constexpr const char* CHANNEL = "Dailog";
constexpr const char* MAP_FPS = "mapFps";

// Builds a new listener from the same object and method each time. Adding and removing both go
// through here, so the two always describe the same handler.
lumen::events::EventListener playListener(LevelStartDialog* dialog) {
  return lumen::events::EventListener(dialog, &LevelStartDialog::onPlay);
}
lumen::events::EventListener closeListener(LevelStartDialog* dialog) {
  return lumen::events::EventListener(dialog, &LevelStartDialog::onCloseClick);
}
// Used both to schedule the stars and to cancel them in dispose; the callback must be the same in
// both places.
foundation::Callback<void(int)> starCall(LevelStartDialog* dialog) {
  return foundation::Callback<void(int)>(dialog, &LevelStartDialog::animateStar);
}
}  // namespace

// Indexed by the number of stars earned, from 0 for a level without stars to 3 for a full score.
const std::array<const char*, 4> LevelStartDialog::ANALYTIC_STARS{"New", "Bronze", "Silver", "Gold"};

// During construction the two name getters resolve to this class's versions, even if a subclass
// overrides them.
LevelStartDialog::LevelStartDialog() {
  _templateLandscape = dialogTemplate(getTemplateLandscapeName());
  _templatePortrait = dialogTemplate(getTemplatePortraitName());
  // The landscape layout is preferred, and the portrait one stands in when it is absent. This has
  // to be settled before build() is called.
  _templateUnversal = _templateLandscape ? _templateLandscape : _templatePortrait;
  build();
}

LevelStartDialog::~LevelStartDialog() = default;

void LevelStartDialog::onUIInitialized() {
  DialogWindowWithTopList::onUIInitialized();
  _analyticsKey = ANALYTICS_KEY;
  if (_buttonClose) _buttonClose->addEventListener(ui::constructor::elements::UIElement::TRIGGERED, closeListener(this));
  // If the elements are set up again after Play was accepted, the button stays disconnected.
  if (!_playDone) listenPlay(true);
}

void LevelStartDialog::listenPlay(bool on) {
  // A layout may lack the button, and then there is nothing to connect.
  if (!_buttonPlay) return;
  if (on)
    _buttonPlay->addEventListener(ui::constructor::elements::UIElement::TRIGGERED, playListener(this));
  else
    _buttonPlay->removeEventListener(ui::constructor::elements::UIElement::TRIGGERED, playListener(this));
}

void LevelStartDialog::initialize() {
  // The cast gives null both for a missing record and for one of another type; the message below
  // tells the two apart.
  auto* params = dynamic_cast<dialogManager::dialogWindowParams::LevelStartWindowParams*>(_params.get());
  if (!params) {
    const std::string got = _params ? "another parameter record" : "no parameter record";
    Cc::errorch(CHANNEL, getName() + " needs LevelStartWindowParams, got " + got);
    throw foundation::errors::Error(getName() + " needs LevelStartWindowParams");
  }
  _level = params->level;
  _startBoosters = params->startBoosters;
  _requirements.clear();
  // Entries that are not a LevelRequirement are dropped silently, so _requirements can be shorter
  // than the list passed in.
  for (const auto& object : params->requirements)
    if (auto requirement = std::dynamic_pointer_cast<game::requirements::LevelRequirement>(object))
      _requirements.push_back(std::move(requirement));
  _repository = domain::M3Repository::getInstance();

  // The label starts as the name derived from the id. A level the user has a record for replaces
  // it with the record's own name, supplies the best score and reports the opening; without a
  // record the score stays 0 and nothing is reported.
  _levelLabel = domain::UserLevel::idToName(_level);
  int bestScore = 0;
  const domain::M3User* user = _repository ? _repository->user() : nullptr;
  if (auto record = user ? user->findLevel(_level) : nullptr) {
    _levelLabel = record->name();
    bestScore = record->scores();
    sendAnalytics(record->level(), record->star());
  }
  setTranslations();
  addIconToContainer();
  setFriendsTop(bestScore);
  setStartBoosters();
  // Scheduled last, once the texts, goals and top panel are in place. Both callbacks must be
  // matched by a kill in dispose.
  game::Delayed::call0(delayBeforeplayStarsAnimation(),
                       game::Delayed::Callback0(this, &LevelStartDialog::playStarsAnimation));
  game::Delayed::call0(delayBeforeOpenFriendAnimation(),
                       game::Delayed::Callback0(this, &LevelStartDialog::openFriendsPanelCall));
}

void LevelStartDialog::sendAnalytics(int level, int star) {
  // Keeps the index inside the table: -1 becomes 0 and reports New, 5 becomes 3 and reports Gold.
  const int index = std::clamp(star, 0, static_cast<int>(ANALYTIC_STARS.size()) - 1);
  analytics::Analytics::trackDesign(std::string("Interface:MapIcons:LevelOpen:") + ANALYTIC_STARS[index], 1,
                                    analytics::M3Analytics::areaLevel(level));
}

void LevelStartDialog::setTranslations() {
  if (_tfTitle) _tfTitle->text(resources::T::domainText(TRANSLATION_DOMAIN, "levelLabel", foundation::Value::array({_levelLabel})));
  if (_tfLabel) _tfLabel->text(resources::T::domainText(TRANSLATION_DOMAIN, "btnPlay"));
  if (_tfSelectBooster) _tfSelectBooster->text(resources::T::domainText("common", "selectBoosters"));
}

// Lays the goals out in one row from left to right. The offset comes from the item's own width
// plus a gap of 10, so with items 60 wide they stand at 0, 70 and 140.
void LevelStartDialog::addIconToContainer() {
  if (!_containerGoalsItems) return;
  int placed = 0;
  for (const auto& goal : _requirements) {
    // The move limit is not shown as a goal. It does not advance the placed counter either, so
    // skipping it leaves no gap in the row.
    if (goal->getType() == "moves") continue;
    auto item = std::make_shared<dialogItems::RequirementItemWithBack>();
    item->setContent(goal->getStartCount(), ui::field::lumenImp::RequirementsIconsHelper::getIcon(*goal), "");
    item->x(static_cast<float>(placed) * (item->width() + 10));
    _containerGoalsItems->addChild(item);
    ++placed;
  }
  // The row stays centred on the container's place in the template.
  _containerGoalsItems->alignPivot("center", "center");
}

// Creates the top panel and hands it to the base class, which animates it open and closed.
// bestScore is the user's own result on the level, 0 when there is none.
void LevelStartDialog::setFriendsTop(int bestScore) {
  _topPanel = createFriendsTop();
  if (!_topPanel) {
    // Only a concrete start dialog makes one; the dialog works without.
    Cc::errorch(CHANNEL, getName() + " has no friends' top panel");
    return;
  }
  // Injection needs both an injector and a registered class for the panel's actual type; otherwise
  // the panel is used as constructed.
  if (_injector && inject::reflection::ClassRegistry::instance().classOf(*_topPanel)) _injector->injectInto(_topPanel);
  setTopList(_topPanel);
  const auto* social = social::SocialApi::getInstance();
  // With neither an own score nor friends there is nobody to list, so the panel is added without
  // loading a top.
  if (bestScore > 0 || (social && social->haveFriends())) _topPanel->initFriends(_level);
  if (_containerTopList) _containerTopList->addChild(_topPanel);
}

void LevelStartDialog::playStarsAnimation() {
  const domain::M3User* user = _repository ? _repository->user() : nullptr;
  const int stars = user ? user->getLevelStar(_level) : 0;
  for (int i = 1; i <= stars; ++i) game::Delayed::call1(0.1f + 0.25f * static_cast<float>(i - 1), starCall(this), i);
}

void LevelStartDialog::animateStar(int index) { addStar(index); }

// Finds the star's place by its numbered name, such as Star_2 for index 2, and plays the clip
// inside it. A missing container, library or clip is logged and costs only that star.
void LevelStartDialog::addStar(int index) {
  const std::string name = "Star_" + std::to_string(index);
  auto* container = getContainer(std::string(CANVAS) + "." + name);
  if (!container) {
    // A template fault; the dialog goes on without that star.
    Cc::errorch(CHANNEL, "Can't find container '" + name + "'");
    return;
  }
  auto library = loader::AssetManager::getByName("COMMON");
  auto clip = library ? library->createRigAnimationClip("starAnimation") : nullptr;
  if (!clip) {
    Cc::errorch(CHANNEL, "No animation starAnimation in COMMON");
    return;
  }
  container->addChild(clip);
  clip->gotoAndPlay("starAnimation");
}

// Starts the level if the user has a life, otherwise offers the lives shop. A press after closing
// or after an accepted Play is ignored.
void LevelStartDialog::onPlay(lumen::events::Event*) {
  if (closed() || _playDone) return;
  // Reported before the lives are checked, so presses that end in the shop are counted too.
  analytics::CategoryInterface::buttonClickDialog("btnPlay", analytics::M3Analytics::areaLevel(_level));
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  // A missing user or lives record is treated like having no lives. The dialog stays open and Play
  // stays connected, so the user can press again after the shop.
  if (!user || !user->lives() || user->lives()->lives() < 1) {
    callShopLifeDialog();
    return;
  }
  if (_dialogManager && _dialogManager->ed) {
    analytics::M3AnalyticsEvent event(MAP_FPS, _level);
    _dialogManager->ed->dispatchEvent(event);
  }
  user->lastPlayLevel(_level);
  // Set before the state change is requested, so a further press during the change or the closing
  // animation does nothing.
  _playDone = true;
  listenPlay(false);
  // _repository needs no test here: a user was found above, and it can only have come from the
  // repository.
  if (auto* states = _repository->stateManager()) states->manualStateRequest(state::M3StatesList::LEVEL_STATE);
  animateCloseFriendsPanel();
}

void LevelStartDialog::callShopLifeDialog() {
  if (_dialogManager)
    _dialogManager->createWindow(dialogManager::DialogList::SHOP_LIFE,
                                 std::make_shared<dialogManager::dialogWindowParams::BuyLifesWindowParams>(nullptr, nullptr), true);
}

// Leaves without requesting a state. The window goes away through the panel's closing animation,
// as it does after Play.
void LevelStartDialog::onCloseClick(lumen::events::Event*) {
  if (closed()) return;
  animateCloseFriendsPanel();
}

// This class has no booster tiles, so callers must expect null unless a subclass overrides it.
ui::field::lumenImp::items::StartBoosterTile* LevelStartDialog::getBoosterTile(const std::string&) { return nullptr; }

bool LevelStartDialog::onEscapeButtonClicked() {
  // The handler ignores its event, so null is fine. The key counts as handled even when the dialog
  // is already closed.
  onCloseClick(nullptr);
  return true;
}

void LevelStartDialog::dispose() {
  // The stars share one callback and differ only in their argument. Any delayed call left behind
  // would run on a destroyed dialog.
  game::Delayed::killCallsTo1(starCall(this));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &LevelStartDialog::openFriendsPanelCall));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &LevelStartDialog::playStarsAnimation));
  listenPlay(false);
  if (_buttonClose) _buttonClose->removeEventListener(ui::constructor::elements::UIElement::TRIGGERED, closeListener(this));
  DialogWindowWithTopList::dispose();
}

}  // namespace vantrel::windows
