/*
 * Shows the result of a won level once the server's reply has arrived, and leads the user on from
 * it. initialize reads the parameter record and obtains the reply, onLevelEndedWin writes it into
 * the user and the level result, and showComleteLoadData then reveals stars, rewards and the
 * friends' top. Until that moment _isDialogReady is false and the dialog cannot be left. Play,
 * Share, Close and Escape all end in onClose, which either opens the dialog about an overtaken
 * friend or finishes the level state. Three replaceable hooks, shared by all instances, supply the
 * top records, the reward flights and the reward panels.
 */
#include "vantrel/windows/LevelWinDialog.h"

#include <ctime>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/M3ChurnBonus.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/QuestRecords.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/elements/UIButtonSocialNetShare.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/Postings.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

using foundation::Value;
using dialogManager::dialogWindowParams::BestResultWindowParams;
using dialogManager::dialogWindowParams::LevelWinWindowParams;

namespace {
constexpr const char* BUTTON_CLOSE = "PopupCanvas.ButtonClose";
constexpr const char* BUTTON_PLAY = "PopupCanvas.ButtonPlay";
constexpr const char* BUTTON_SHARE = "PopupCanvas.ButtonShare";
constexpr const char* CONTAINER_REWARDS = "PopupCanvas.ContainerRewards";
// Compared with a strict greater-than: level 100001 is passed on as a bonus level, 100000 is not.
constexpr std::int32_t BONUS_LEVELS_FROM = 100000;

dialogManager::DialogManager* dialogs() { return app::Repository::getInstance()->dialogManager(); }

std::string text(const std::string& id) { return resources::T::domainText(LevelWinDialog::TRANSLATION_DOMAIN, id); }

// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters are outside a to z and pass
// through untouched, so accented or Cyrillic letters keep their case.
std::string upper(std::string value) {
  for (char& c : value)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return value;
}

// Returns 0 for a missing user or record, so a level never played looks the same as one with a
// zero score.
int bestScore(const domain::M3User* user, std::int32_t level) {
  const auto record = user ? user->findLevel(level) : nullptr;
  return record ? record->scores() : 0;
}
}  // namespace

// The hooks live in function-local statics, created on first use, so a setter can be called during
// startup without depending on initialization order across files. An unset hook is skipped where
// it is used.
LevelWinDialog::TopSource& LevelWinDialog::topSource() {
  static TopSource source;
  return source;
}
LevelWinDialog::RewardFlights& LevelWinDialog::rewardFlights() {
  static RewardFlights flights;
  return flights;
}
void LevelWinDialog::setTopSource(TopSource source) { topSource() = std::move(source); }
void LevelWinDialog::setRewardFlights(RewardFlights flights) { rewardFlights() = std::move(flights); }
LevelWinDialog::RewardPanels& LevelWinDialog::rewardPanels() {
  static RewardPanels panels;
  return panels;
}
void LevelWinDialog::setRewardPanels(RewardPanels panels) { rewardPanels() = std::move(panels); }

// The ordinary win dialog uses the default layouts; other kinds pass their own names to the second
// constructor.
LevelWinDialog::LevelWinDialog() : LevelWinDialog(TEMPLATE_NAME_LANDSCAPE, TEMPLATE_NAME_PORTRAIT) {}

LevelWinDialog::LevelWinDialog(const std::string& landscape, const std::string& portrait) {
  auto* templates = ui::UITemplateManager::getInstance();
  const bool library = templates->hasLib(DIALOGS_LIB);
  // A pack without the kind's own layouts shows the ordinary ones.
  const bool own = library && templates->hasTemplateJson(DIALOGS_LIB, landscape);
  // Loads into _templateUnversal, which is why the landscape pointer is copied from there on the
  // next line.
  loadTemplate(own ? landscape : TEMPLATE_NAME_LANDSCAPE);
  _templateLandscape = _templateUnversal;
  // The choice follows the landscape layout. If a kind's own landscape exists but its portrait
  // does not, the portrait pointer stays null and the getter below answers with the landscape.
  const std::string portraitName = own ? portrait : TEMPLATE_NAME_PORTRAIT;
  if (library && templates->hasTemplateJson(DIALOGS_LIB, portraitName))
    _templatePortrait = templates->getTemplateData(DIALOGS_LIB, portraitName);
  build();
}

LevelWinDialog::~LevelWinDialog() = default;

std::shared_ptr<ui::constructor::TemplateData> LevelWinDialog::getTemplateSocialPortrait() {
  return _templatePortrait ? _templatePortrait : _templateLandscape;
}

void LevelWinDialog::onUIInitialized() {
  DialogWindowWithTopList::onUIInitialized();
  // The base step runs on every call, but the texts, listeners and hidden stars are set up just
  // once.
  if (_uiInitialized) return;
  _uiInitialized = true;
  _analyticsKey = ANALYTICS_KEY;
  // Paired with showComleteLoadData, which is reached whether the reply is good or bad.
  hideWhileLoadData();
  listenButtons(true);
  // Gives the share button the Play button as its offline counterpart; it needs both to be present
  // in the layout.
  if (auto* share = dynamic_cast<ui::constructor::elements::UIButtonSocialNetShare*>(getElement(BUTTON_SHARE)))
    if (auto* play = dynamic_cast<ui::constructor::elements::UIButton*>(getElement(BUTTON_PLAY)))
      share->setButtonForOffline(play->sharedFromThis<ui::constructor::elements::UIButton>());
  if (auto* title = getTextField("PopupCanvas.tfTitle")) title->text(text("txtTitle"));
  if (auto* scoreTitle = getTextField("PopupCanvas.tfScoreTitle")) scoreTitle->text(upper(text("txtDoneMessage")));
  if (auto* play = getTextField("PopupCanvas.ButtonPlay.tfLabel")) play->text(text("btnOk"));
  // A star place shows its full star only once won.
  for (int i = 1; i <= 3; ++i)
    if (auto* full = getElement("PopupCanvas.Star_" + std::to_string(i) + ".StarFull")) full->visible(false);
}

void LevelWinDialog::listenButtons(bool on) {
  // Repeated calls with the same value do nothing, so onClose and dispose can both switch the
  // listeners off.
  if (on == _listening) return;
  _listening = on;
  // One table serves connecting and disconnecting, so a new button added here is handled in both
  // directions.
  const std::pair<const char*, void (LevelWinDialog::*)(lumen::events::Event*)> buttons[] = {
      {BUTTON_CLOSE, &LevelWinDialog::onCloseClick},
      {BUTTON_PLAY, &LevelWinDialog::onPlayClick},
      {BUTTON_SHARE, &LevelWinDialog::onShareClick}};
  for (const auto& [path, handler] : buttons) {
    auto* button = getElement(path);
    // A layout without this button simply goes without it.
    if (!button) continue;
    const lumen::events::EventListener listener(this, handler);
    if (on)
      button->addEventListener("triggered", listener);
    else
      button->removeEventListener("triggered", listener);
  }
}

void LevelWinDialog::initialize() {
  auto* record = dynamic_cast<LevelWinWindowParams*>(_params.get());
  if (!record) {
    // Refused: the wait screen put up for the answer must not stay.
    DialogWindowWithTopList::showComleteLoadData();
    Cc::errorch(LOG_CHANNEL, "the win dialog needs a LevelWinWindowParams record");
    throw foundation::errors::Error("LevelWinDialog needs a LevelWinWindowParams record");
  }
  // Null when the record holds no state or one of another type. The level is then 0, and nothing
  // is finished on leaving.
  _state = std::dynamic_pointer_cast<state::LevelState>(record->state);
  _finalScore = record->finalScore;
  _counter = record->counter;
  _requirements = record->requirements;
  _starsData = record->starsData;
  // The star count is forced into 0 to 3, the number of star places in the layout; a missing map
  // counts as 0.
  _star = _starsData.isMap() ? _starsData["star"].toInt() : 0;
  if (_star < 0) _star = 0;
  if (_star > 3) _star = 3;
  _level = _state ? _state->getLevel() : 0;
  _area = analytics::M3Analytics::areaLevel(_level);
  auto* repository = domain::M3Repository::getInstance();
  _user = repository ? repository->user() : nullptr;
  // Read before the answer patches the record.
  _previousStarLevel = _user ? _user->getLevelStar(_level) : 0;
  _lastBestScore = bestScore(_user, _level);
  // Must come last: without a connector the reply is handled inside this call, and the handler
  // reads the fields set above.
  sendLevelComplete();
}

void LevelWinDialog::sendLevelComplete() {
  // The reply can arrive after the dialog is gone. The weak pointer lets it be dropped without
  // keeping the dialog alive.
  std::weak_ptr<LevelWinDialog> self = sharedFromThis<LevelWinDialog>();
  auto reply = [self](const Value& answer) {
    if (auto dialog = self.lock()) dialog->onLevelEndedWin(answer);
  };
  // The level state reported the win when it happened; the dialog shows
  // that reply rather than ending the level a second time.
  if (_state && _state->levelEndSent()) {
    _state->whenLevelEnded(reply);
    return;
  }
  if (auto* connector = net::ApiConnector::getInstance())
    connector->call(net::Methods::makeLevelEnd(_level, _finalScore, _star, true, ApplicationConfig::getInstance()->testAB()),
                    reply);
  else
    reply(Value());
}

// Applies the reply to the user, fills the shared level result and then reveals the dialog. What
// depends on the old state, such as hadQuest and the panel freeze, has to happen before
// updateData.
void LevelWinDialog::onLevelEndedWin(const Value& reply) {
  if (_disposed) return;
  const Value response = reply.isMap() ? reply["response"] : Value();
  auto* repository = domain::M3Repository::getInstance();
  if (response.isMap() && _user && repository) {
    const auto quest = _user->quest();
    // The user counts as having a quest only if it is marked available. firstQuest is therefore
    // true when the reply brings a quest and none was available before.
    const bool hadQuest = quest && quest->data.isMap() && quest->data["available"].toBool();
    // The local answer always carries the key, empty.
    const bool firstQuest = !hadQuest && response.has("quest") && !response["quest"].isNone();
    // The reply already counts the rewards in: the panels hold what they
    // show until the icons land on them.
    if (response["bonusRewards"].isArray() && !response["bonusRewards"].asArray().empty()) {
      if (rewardPanels()) rewardPanels()();
      domain::UIEvent freeze(domain::UIEvent::FREEZE_PANELS);
      repository->dispatchEvent(freeze);
    }
    _user->updateData(response);
    std::shared_ptr<domain::UserLevel> opened;
    // Both opened levels are applied to the user, but the result keeps one: the ordinary level
    // wins over the bonus level when the reply has both.
    if (response.has("openedBonusLv")) opened = _user->updateLevel(response["openedBonusLv"]);
    if (response.has("openedLv")) opened = _user->updateLevel(response["openedLv"]);
    auto& result = repository->levelResult();
    result.previousStar(_previousStarLevel);
    // Updates the record of the level just won; bestScore in initFriendsTopPanel later reads the
    // new score from it.
    const auto ended = _user->updateLevel(response["ended"]);
    result.endedLevel(ended);
    result.openedLevel(opened);
    if (response.has("rewardCoinsText") && !response["rewardCoinsText"].isNone())
      result.rewardCoinsText(response["rewardCoinsText"].toString());
    else
      result.rewardCoinsText(std::nullopt);
    result.result(std::string(domain::LevelResultDO::WIN_RESULT));
    result.coinsSale(response["coinsSale"].toBool());
    result.firstQuest(firstQuest);
    result.locationOpened = response.has("rewardLocation");
    result.bonusLocationOpened = response.has("rewardBonusLocation");
    if (ended && ended->completedFirstTime())
      if (auto* churn = _user->m3ChurnBonus(); churn && churn->canUseOn(_level > BONUS_LEVELS_FROM, ended->completedCnt() - 1))
        churn->useBonus();
    if (result.bonusLocationOpened)
      analytics::FirebaseEventSender::openBonusLocation(response["rewardBonusLocation"]["location"]["location"].toInt());
    // Built afresh from the reply. Entries that are not maps are left out, and the rest feed both
    // the reward line and the flights.
    _rewards = Value::array();
    if (response["bonusRewards"].isArray())
      for (const Value& reward : response["bonusRewards"].asArray()) {
        if (!reward.isMap()) continue;
        Value shown = reward;
        // A negative count from the server is nothing won.
        if (shown["count"].toInt() < 0) shown.set("count", 0);
        _rewards.push(shown);
      }
  } else {
    Cc::errorch(LOG_CHANNEL, "end level data error");
  }
  // Also reached after a data error, so the user is not left on the wait screen.
  showComleteLoadData();
}

// Lifts the wait screen and starts everything that needs the reply. The ready flag lets this
// happen once and opens the way for Play, Share and Close.
void LevelWinDialog::showComleteLoadData() {
  DialogWindowWithTopList::showComleteLoadData();
  if (closed() || _isDialogReady) return;
  _isDialogReady = true;
  initFriendsTopPanel();
  showStarsAnimation();
  showRewards();
  // The cast to the base class must stay the same as in cancelPending, so that the two callbacks
  // match.
  game::Delayed::call0(delayBeforeOpenFriendAnimation(),
                       foundation::Callback<void()>(static_cast<DialogWindowWithTopList*>(this), &DialogWindowWithTopList::animateOpenFriendsPanel));
}

void LevelWinDialog::showStarsAnimation() {
  if (_state) _state->tutorialFinish();
  // Stars start at 0.2, 0.7 and 1.2 seconds, half a second apart. Zero stars schedule nothing, and
  // the score is shown at once either way.
  for (int i = 1; i <= _star; ++i)
    game::Delayed::call1<int>(0.2f + 0.5f * static_cast<float>(i - 1),
                              foundation::Callback<void(int)>(this, &LevelWinDialog::animateStar), i);
  if (auto* score = getTextField("PopupCanvas.tfScore")) score->text(std::to_string(_finalScore));
}

// Each star has its own sound, chosen by index, such as star_received_2 for the second. It plays
// even if the star itself could not be shown.
void LevelWinDialog::animateStar(int index) {
  addStar(index);
  if (auto* repository = domain::M3Repository::getInstance())
    if (auto* sounds = repository->soundManager()) sounds->playJingle("star_received_" + std::to_string(index));
}

void LevelWinDialog::addStar(int index) {
  const std::string name = "Star_" + std::to_string(index);
  auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(getElement("PopupCanvas." + name));
  if (!container) {
    // Templates are data: a layout without the container loses that star only.
    Cc::errorch(LOG_CHANNEL, "Can't find container '" + name + "'");
    return;
  }
  // The layout's own full star, for packs without the star clip.
  if (auto* full = container->getChildByName("StarFull")) full->visible(true);
  if (auto library = loader::AssetManager::getByName("COMMON"))
    if (auto clip = library->createRigAnimationClip("starAnimation")) {
      container->addChild(clip);
      clip->gotoAndPlay("starAnimation");
      _stars.push_back(clip);
    }
  // Recorded even when the clip is missing, since the layout's full star is shown then; a missing
  // container returns before this.
  _starsShown.push_back(index);
}

// Joins the rewards into one line such as "Coins x50  Bomb x2", with two spaces between entries.
// The row is hidden when there are none.
void LevelWinDialog::showRewards() {
  auto* row = dynamic_cast<lumen::display::DisplayObjectContainer*>(getElement(CONTAINER_REWARDS));
  if (!row) return;
  std::string line;
  for (const Value& reward : _rewards.asArray())
    line += (line.empty() ? "" : "  ") + reward["name"].toString() + " x" + std::to_string(reward["count"].toInt());
  if (auto* label = getTextField(std::string(CONTAINER_REWARDS) + ".tfRewards")) label->text(line);
  row->visible(!_rewards.asArray().empty());
}

std::shared_ptr<FriendsTopPanel> LevelWinDialog::getFriendsTopPanel() {
  return std::make_shared<FriendsTopPanel>(FriendsTopPanel::TYPE_DEFAULT);
}

// Adds the friends' top and decides whether this win overtook a friend. If it did,
// _friendDialogData is filled, and onClose opens the dialog about that friend.
void LevelWinDialog::initFriendsTopPanel() {
  _topPanel = getFriendsTopPanel();
  setTopList(_topPanel);
  // Read after the reply has updated the record, whereas _lastBestScore was taken before it. The
  // comparison below depends on that difference.
  const int myScore = bestScore(_user, _level);
  _friendDialogData.reset();
  auto* social = social::SocialApi::getInstance();
  if (_topPanel && (myScore > 0 || (social && social->haveFriends()))) {
    _topPanel->initFriends(_level);
    const auto* me = app::Repository::getInstance()->socialUser();
    // Points into the vector below, so the vector must not change while this is in use.
    const TopRecord* chosen = nullptr;
    std::vector<TopRecord> top = topSource() ? topSource()(_level) : std::vector<TopRecord>();
    for (const TopRecord& record : top) {
      if (me && record.socialId == me->id) continue;
      // Passes over friends at or above the user's score and those with a posting today. Of the
      // rest the highest score is kept, and the first one on a tie.
      if (record.scores >= myScore || !checkDate(record.socialId)) continue;
      if (!chosen || record.scores > chosen->scores) chosen = &record;
    }
    // The win must be the user's best score and must have passed the friend just now. With friends
    // at 300, 450 and 600, a win of 500 picks 450; a previous best of 400 qualifies, while one of
    // 460 does not, as that friend was already behind.
    if (chosen && myScore == _finalScore && _lastBestScore < chosen->scores) {
      std::shared_ptr<social::SocialUser> friendInfo;
      if (social) {
        auto users = social->getUsersInfo({chosen->socialId});
        if (!users.empty()) friendInfo = users.front();
      }
      if (!friendInfo) {
        // Without a profile the dialog still gets a user that carries the id alone.
        friendInfo = std::make_shared<social::SocialUser>();
        friendInfo->id = chosen->socialId;
      }
      _friendDialogData = std::make_shared<BestResultWindowParams>(_state, friendInfo, chosen->scores, myScore);
    }
  }
  if (_topPanel)
    if (auto* list = dynamic_cast<lumen::display::DisplayObjectContainer*>(getElement("ContainerTopList")))
      list->addChild(_topPanel);
}

// True when the last posting about this friend was not today. Times are stored in milliseconds and
// compared as calendar days in the local time zone, so 23:59 and 00:01 are different days. A value
// of 0 falls on the epoch's day and gives true.
bool LevelWinDialog::checkDate(const std::string& socialId) {
  auto* local = domain::LocalData::getInstance();
  const double posted = local ? local->getFloat(std::string(LAST_POSTING_KEY) + "_" + socialId) : 0;
  const std::time_t postedAt = static_cast<std::time_t>(posted / 1000.0);
  const std::time_t now = static_cast<std::time_t>(domain::TimeUtil::localTime() / 1000.0);
  std::tm a{}, b{};
  localtime_r(&postedAt, &a);
  localtime_r(&now, &b);
  return !domain::TimeUtil::isDaysEqual(a, b);
}

void LevelWinDialog::onPlayClick(lumen::events::Event*) {
  // Play waits for the reply, so the level cannot be left before its result is stored.
  if (closed() || _leaving || !_isDialogReady) return;
  if (auto* play = getElement(BUTTON_PLAY))
    play->removeEventListener("triggered", lumen::events::EventListener(this, &LevelWinDialog::onPlayClick));
  analytics::CategoryInterface::buttonClickDialog("btnOk", _area);
  onClose();
}

void LevelWinDialog::onCloseClick(lumen::events::Event*) {
  // Leaving takes the panel's slide before the window closes: a second
  // press in between must not leave the level twice.
  if (closed() || _leaving) return;
  analytics::CategoryInterface::buttonClickDialog("btnClose", _area);
  onClose();
}

void LevelWinDialog::onShareClick(lumen::events::Event*) {
  if (closed() || _leaving || !_isDialogReady) return;
  if (auto* share = getElement(BUTTON_SHARE))
    share->removeEventListener("triggered", lumen::events::EventListener(this, &LevelWinDialog::onShareClick));
  analytics::CategoryInterface::buttonClickDialog("btnShare", _area);
  const auto& layout = currentTemplate();
  // The posting uses the user's record and the layout name, so it is made before onClose starts to
  // take the dialog down. Without a layout the name is empty.
  Postings::getInstance()->postWinLevel(_user ? _user->findLevel(_level) : nullptr, _finalScore, _area, _bossLevel,
                                        layout ? layout->name() : std::string());
  onClose();
}

bool LevelWinDialog::onEscapeButtonClicked() {
  onCloseClick(nullptr);
  return true;
}

// Stops stars and the panel opening that have not run yet, so neither starts while the dialog is
// leaving.
void LevelWinDialog::cancelPending() {
  game::Delayed::killCallsTo1<int>(foundation::Callback<void(int)>(this, &LevelWinDialog::animateStar));
  game::Delayed::killCallsTo(foundation::Callback<void()>(static_cast<DialogWindowWithTopList*>(this), &DialogWindowWithTopList::animateOpenFriendsPanel));
}

// The single way out for the buttons and Escape. The flag is raised before anything else, so code
// called from here cannot start leaving a second time.
void LevelWinDialog::onClose() {
  if (!_isDialogReady || closed() || _leaving) return;
  _leaving = true;
  listenButtons(false);
  cancelPending();
  if (auto* repository = app::Repository::getInstance()) repository->dispatchUserUpdate();
  // Flights start from the rewards row, so they are launched while the window and its elements
  // still exist.
  if (rewardFlights() && !_rewards.asArray().empty()) rewardFlights()(_rewards, getElement(CONTAINER_REWARDS));
  if (_friendDialogData) {
    // The state travels in the next dialog's parameters and is not finished here; it is finished
    // at once only when no friend was overtaken.
    if (auto* manager = dialogs()) manager->createWindow(BEST_RESULT_DIALOG, _friendDialogData);
  } else if (_state) {
    _state->finishState();
  }
  animateCloseFriendsPanel();
}

void LevelWinDialog::close() {
  cancelPending();
  // Removes a delayed closing call still waiting, so that it does not run after the window has
  // closed by another route.
  game::Delayed::killCallsTo(foundation::Callback<void()>(static_cast<DialogWindowWithTopList*>(this), &LevelWinDialog::closeCall));
  DialogWindowWithTopList::close();
}

void LevelWinDialog::dispose() {
  // Makes a second call harmless, and the same flag makes onLevelEndedWin ignore a late reply.
  if (_disposed) return;
  _disposed = true;
  listenButtons(false);
  cancelPending();
  DialogWindowWithTopList::dispose();
  // Released after the base class has finished, which also ends this dialog's share in keeping the
  // level state alive.
  _state.reset();
}

}  // namespace vantrel::windows
