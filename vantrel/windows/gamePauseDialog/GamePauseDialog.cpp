/*
 * Runs the window shown over a paused level and settles whether play resumes or the level is left.
 * Opening checks the pause record, fills the texts and attaches the buttons. Continue, close and
 * escape simply close the window, while exit asks the server first and closes after a good reply.
 * The outcome travels in _needResume: initialize sets it, delayClose clears it, a failed reply
 * sets it again, and dispose reads it to decide whether to resume the level state.
 */
#include "vantrel/windows/gamePauseDialog/GamePauseDialog.h"

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/AnalyticsEvent.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/quests/QuestEvent.h"
#include "vantrel/resources/T.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows::gamePauseDialog {

using foundation::Value;

namespace {
constexpr const char* BUTTON_CLOSE = "PopupCanvas.ButtonClose";
constexpr const char* BUTTON_EXIT = "PopupCanvas.ButtonExit";
constexpr const char* BUTTON_CONTINUE = "PopupCanvas.ButtonContinue";

windows::dialogManager::DialogManager* dialogs() { return app::Repository::getInstance()->dialogManager(); }

void setText(lumen::text::TextField* field, const std::string& id) {
  if (field) field->text(resources::T::domainText(GamePauseDialog::TRANSLATION_DOMAIN, id));
}
}  // namespace

GamePauseDialog::GamePauseDialog() {
  loadTemplate(TEMPLATE_NAME_UNIVERSAL);
  build();
}

GamePauseDialog::GamePauseDialog(const std::string& landscape, const std::string& portrait) {
  loadTemplate(landscape);
  auto* templates = ui::UITemplateManager::getInstance();
  // The portrait layout is optional: with an empty name, a missing library or a missing template
  // _portrait stays null, and the portrait getters fall back to _templateUnversal.
  if (!portrait.empty() && templates->hasLib(DIALOGS_LIB) && templates->hasTemplateJson(DIALOGS_LIB, portrait))
    _portrait = templates->getTemplateData(DIALOGS_LIB, portrait);
  build();
}

GamePauseDialog::~GamePauseDialog() = default;

std::shared_ptr<ui::constructor::TemplateData> GamePauseDialog::getTemplateSocialLandscape() { return _templateUnversal; }
std::shared_ptr<ui::constructor::TemplateData> GamePauseDialog::getTemplateMobileLandscape() { return _templateUnversal; }
std::shared_ptr<ui::constructor::TemplateData> GamePauseDialog::getTemplateSocialPortrait() {
  return _portrait ? _portrait : _templateUnversal;
}
std::shared_ptr<ui::constructor::TemplateData> GamePauseDialog::getTemplateMobilePortrait() {
  return getTemplateSocialPortrait();
}

void GamePauseDialog::initialize() {
  // The level state put the wait screen up while the window was on its way.
  if (auto* manager = dialogs()) manager->setWaitScreenVisible(false);
  // The cast gives null for a missing record and for one of another type, so both end in the
  // throw. The wait screen is already down by then.
  auto* record = dynamic_cast<dialogManager::dialogWindowParams::GamePauseWindowParams*>(_params.get());
  if (!record) {
    Cc::errorch(LOG_CHANNEL, "the pause dialog needs a GamePauseWindowParams record");
    throw foundation::errors::Error("GamePauseDialog needs a GamePauseWindowParams record");
  }
  _analyticsKey = ANALYTICS_KEY;
  setText(getTextField(titlePath()), "txtTitle");
  setText(getTextField(textPath()), "txtLabel");
  setText(getTextField(std::string(BUTTON_CONTINUE) + ".tfLabel"), "btnOk");
  setText(getTextField(std::string(BUTTON_EXIT) + ".tfLabel"), "btnQuit");
  _needResume = true;
  // A state of another type leaves _state null; the level is then 0 and dispose has nothing to
  // resume.
  _state = std::dynamic_pointer_cast<state::LevelState>(record->state);
  _fuuuChecker = record->fuuuChecker;
  _level = _state ? _state->getLevel() : 0;
  _lockExitBtn = false;
  analytics::Analytics::trackDesign("Interface:Pause:PauseAppeared", 1, area());
  listenButtons(true);
}

std::string GamePauseDialog::area() const { return analytics::M3Analytics::areaLevel(_level); }

void GamePauseDialog::listenButtons(bool on) {
  // Repeated calls with the same value do nothing, so no handler is added twice and dispose can
  // switch off without knowing whether initialize got this far.
  if (on == _listening) return;
  _listening = on;
  const std::pair<const char*, void (GamePauseDialog::*)(lumen::events::Event*)> buttons[] = {
      {BUTTON_CLOSE, &GamePauseDialog::onCloseClick},
      {BUTTON_EXIT, &GamePauseDialog::onExitClick},
      {BUTTON_CONTINUE, &GamePauseDialog::onContinueClick}};
  for (const auto& [path, handler] : buttons) {
    auto* button = getElement(path);
    if (!button) continue;
    const lumen::events::EventListener listener(this, handler);
    if (on)
      button->addEventListener("triggered", listener);
    else
      button->removeEventListener("triggered", listener);
  }
}

foundation::events::IEventDispatcher* GamePauseDialog::eventBus() const {
  // A dispatcher set on the window wins over the level's own. With neither the result is null, and
  // onExitClick then skips its close event.
  if (_ed) return _ed.get();
  return _state ? _state->eventDispatcher() : nullptr;
}

void GamePauseDialog::onContinueClick(lumen::events::Event*) {
  if (closed()) return;
  _lockExitBtn = false;
  analytics::CategoryInterface::buttonClickDialog("btnOk", area());
  close();
}

void GamePauseDialog::onCloseClick(lumen::events::Event*) {
  if (closed()) return;
  analytics::CategoryInterface::buttonClickDialog("btnClose", area());
  close();
}

bool GamePauseDialog::onEscapeButtonClicked() {
  // The handler does not read its event, so null will do. Escape is therefore counted in analytics
  // as a press of btnClose.
  onCloseClick(nullptr);
  return true;
}

void GamePauseDialog::onExitClick(lumen::events::Event*) {
  // The lock stays on while the server's answer is awaited, so a second press cannot send a second
  // close request; levelCloseCallback releases it on failure.
  if (closed() || _lockExitBtn) return;
  _lockExitBtn = true;
  analytics::CategoryInterface::buttonClickDialog("btnQuit", area());
  if (auto* bus = eventBus()) {
    analytics::M3AnalyticsEvent event(analytics::AnalyticsEvent::CLOSE_LEVEL,
                                      Value(_fuuuChecker && _fuuuChecker->isFuuu()));
    bus->dispatchEvent(event);
  }
  if (auto* repository = domain::M3Repository::getInstance())
    if (auto* sounds = repository->soundManager()) sounds->playJingle("lose");
  delayClose();
}

void GamePauseDialog::delayClose() {
  if (auto* manager = dialogs()) manager->setWaitScreenVisible(true, true);
  // Cleared before the request goes out: if the window is disposed while waiting, dispose must not
  // resume a level that is being quit.
  _needResume = false;
  // The reply may arrive after the window is gone. A weak pointer lets it be dropped then, and
  // does not keep the window alive meanwhile.
  std::weak_ptr<GamePauseDialog> self = sharedFromThis<GamePauseDialog>();
  auto reply = [self](const Value& answer) {
    if (auto dialog = self.lock()) dialog->levelCloseCallback(answer);
  };
  if (auto* repository = domain::M3Repository::getInstance()) {
    quests::QuestEvent save("saveProgresses");
    repository->dispatchEvent(save);
  }
  // Without a connector the same callback runs at once with an error map, so both kinds of failure
  // share one recovery path.
  if (auto* connector = net::ApiConnector::getInstance())
    connector->call(net::Methods::makeLevelClose(_level), reply);
  else
    reply(Value::map({{"error", "no connection to the game server"}}));
}

void GamePauseDialog::levelCloseCallback(const Value& reply) {
  if (_disposed) return;
  // The tests run left to right, so "response" is looked up only in a map without an error. The
  // {"error": ...} map built in delayClose stops at the second test.
  if (!reply.isMap() || reply.has("error") || !reply["response"].isMap()) {
    Cc::errorch(LOG_CHANNEL, "end level data error pause");
    // The player must not be left under the wait screen: quitting can be
    // tried again, or the level resumed from the dialog.
    if (auto* manager = dialogs()) manager->setWaitScreenVisible(false);
    _lockExitBtn = false;
    _needResume = true;
    return;
  }
  if (auto* manager = dialogs()) manager->setWaitScreenVisible(false);
  const Value response = reply["response"];
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  if (user) user->updateData(response);
  // The user's data is brought up to date before the state finishes. _needResume is still false
  // from delayClose, so the closing window will not resume the finished state.
  if (_state) _state->finishState();
  if (repository) {
    auto& result = repository->levelResult();
    result.result(std::string(domain::LevelResultDO::QUIT_RESULT));
    result.endedLevel(user ? user->updateLevel(response["ended"]) : nullptr);
    result.openedLevel(nullptr);
  }
  close();
}

void GamePauseDialog::dispose() {
  if (_disposed) return;
  _disposed = true;
  listenButtons(false);
  DialogWindowLumen::dispose();
  // Resuming comes last, after the base teardown and with _state already emptied, so whatever
  // resume() sets off meets a window that is fully disposed.
  auto state = std::move(_state);
  if (_needResume && state) {
    _needResume = false;
    state->resume();
  }
}

}  // namespace vantrel::windows::gamePauseDialog
