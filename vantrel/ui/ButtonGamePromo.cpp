/*
 * Reads the enabled games once, starts at a random one and moves round the list as dialogs close.
 * onUIInitialized fills the list and calls nextGame, which steps the index and leaves the icon to
 * changeGame and a fresh ImageLoader. A press reports the click and opens the game-change dialog
 * for the code at the index. dispose undoes both the click and the dialog subscription.
 */
#include "vantrel/ui/ButtonGamePromo.h"

#include <random>
#include <utility>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/ui/ImageLoader.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/WindowParams.h"

namespace vantrel::ui {

INJECT_CLASS(ButtonGamePromo, "com.tramlo.vantrel.ui.ButtonGamePromo",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[{"name":"_icon","metadata":[{"name":"IG","value":[{"key":"name","value":"up.ContainerPromoIcon"}]}],"type":"lumen.display.DisplayObjectContainer"}]})")
    .ctor<>()
    .field("_icon", &ButtonGamePromo::_icon);

namespace {

// One source for all the buttons, kept in a function-local static so that it exists on first use.
ButtonGamePromo::RandomIndex& randomSource() {
  static ButtonGamePromo::RandomIndex source;
  return source;
}

int randomStart(int count) {
  if (randomSource()) return randomSource()(count);
  static std::mt19937 generator{std::random_device{}()};
  // Both ends are included, hence count - 1. The count must be at least 1, which onUIInitialized
  // ensures by testing for an empty list first.
  return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

}  // namespace

ButtonGamePromo::ButtonGamePromo() = default;
// The dispatcher would otherwise keep a listener to a destroyed button if dispose was never
// called.
ButtonGamePromo::~ButtonGamePromo() { listenDialogs(false); }

void ButtonGamePromo::randomIndex(RandomIndex source) { randomSource() = std::move(source); }

std::string ButtonGamePromo::iconUrl(const std::string& code) { return ICON_PREFIX + code + ICON_NAME; }

std::string ButtonGamePromo::currentGame() const {
  const auto& list = games();
  // With no games the code is empty, which onClick takes as nothing to open.
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(_currentIndex)];
}

std::vector<std::string> ButtonGamePromo::enabledGames() {
  std::vector<std::string> out;
  // The configuration logs a text that does not parse and gives none.
  const foundation::Value games = ApplicationConfig::getInstance()->relativeGames();
  if (!games.isMap()) return out;
  // Insertion order: the configuration's order, the same every run.
  for (const auto& [code, game] : games.asMap())
    if (game["enabled"].toBool()) out.push_back(code);
  return out;
}

void ButtonGamePromo::onUIInitialized() {
  UIButton::onUIInitialized();
  // The list is read only the first time. A repeated initialization keeps it and the index, and so
  // moves on to the following game.
  if (!_games) {
    _games = enabledGames();
    _currentIndex = _games->empty() ? 0 : randomStart(static_cast<int>(_games->size()));
  }
  if (_games->empty()) {
    visible(false);
  } else {
    nextGame();
  }
  if (!_clickListening) {
    _clickListening = true;
    addEventListener(TRIGGERED, lumen::events::EventListener(this, &ButtonGamePromo::onClick));
  }
  // With a single game there is nothing to change to, so dialogs are not listened to.
  if (_games->size() >= 2) listenDialogs(true);
}

void ButtonGamePromo::listenDialogs(bool on) {
  const foundation::events::EventListener listener(this, &ButtonGamePromo::onDialogEvent);
  // The old subscription goes first, from the very dispatcher it was made on, so switching on
  // twice does not call onDialogEvent twice.
  if (_dialogEvents) {
    _dialogEvents->removeEventListener(windows::dialogManager::DialogEvent::CLOSE_DIALOG, listener);
    _dialogEvents = nullptr;
  }
  if (!on) return;
  auto* repository = app::Repository::getInstance();
  _dialogEvents = repository ? repository->eventDispatcher() : nullptr;
  if (_dialogEvents) _dialogEvents->addEventListener(windows::dialogManager::DialogEvent::CLOSE_DIALOG, listener);
}

void ButtonGamePromo::nextGame() {
  if (games().empty()) return;
  // Steps before showing and wraps at the end: with three games and a random start of 2, the index
  // becomes 3, wraps to 0, and the first game is shown.
  if (++_currentIndex >= static_cast<int>(games().size())) _currentIndex = 0;
  changeGame();
}

void ButtonGamePromo::changeGame() {
  if (!_icon) return;
  // The previous icon's loader is disposed of with its removal, which also drops its callback, so
  // a slow answer for the old game cannot realign the new icon.
  _icon->removeChildren(0, -1, true);
  _icon->addChild(std::make_shared<ImageLoader>(iconUrl(currentGame()), 0, 0,
                                                [this](bool loaded) { onImageLoad(loaded); }));
}

void ButtonGamePromo::onImageLoad(bool loaded) {
  // An icon that failed leaves the area empty; the button still works.
  if (loaded && _icon) _icon->alignPivot("center", "center");
}

void ButtonGamePromo::onDialogEvent(foundation::events::Event&) {
  auto* repository = app::Repository::getInstance();
  auto* dialogs = repository ? repository->dialogManager() : nullptr;
  // While another window is still open the icon stays; it changes only when the closed dialog
  // leaves none.
  if (dialogs && !dialogs->currentWindow()) nextGame();
}

void ButtonGamePromo::onClick(lumen::events::Event*) {
  const std::string game = currentGame();
  if (game.empty()) return;
  auto* user = domain::M3Repository::getInstance() ? domain::M3Repository::getInstance()->user() : nullptr;
  // Without a user the click is still reported, with level 0.
  analytics::FirebaseEventSender::gamechangeClick(user ? user->findLastLevel() : 0);
  auto* repository = app::Repository::getInstance();
  if (auto* dialogs = repository ? repository->dialogManager() : nullptr)
    dialogs->createWindow(windows::dialogManager::DialogList::GAME_CHANGE_DIALOG,
                          std::make_shared<windows::GameChangeWindowParams>(game));
}

void ButtonGamePromo::dispose() {
  listenDialogs(false);
  if (_clickListening) {
    removeEventListener(TRIGGERED, lumen::events::EventListener(this, &ButtonGamePromo::onClick));
    _clickListening = false;
  }
  stopTween();
  UIButton::dispose();
}

}  // namespace vantrel::ui
