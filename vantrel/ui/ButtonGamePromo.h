#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace foundation::events {
class Event;
class EventDispatcher;
}
namespace lumen::display {
class DisplayObjectContainer;
}
namespace lumen::events {
class Event;
}

namespace vantrel::ui {

// The map menu's cross-promotion button: the icon of one of the maker's
// other games (from the start configuration's "relativeGames"), the next
// game each time the player is back on the bare map, and the game-change
// dialog for the game shown when pressed. Invisible without enabled games.
class ButtonGamePromo : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* ICON_PREFIX = "misc/crossPromo/";
  static constexpr const char* ICON_NAME = "/icon.png";
  // The first index shown is one after a random whole number in [0, count).
  using RandomIndex = std::function<int(int count)>;

  ButtonGamePromo();
  ~ButtonGamePromo() override;

  void dispose() override;
  void onUIInitialized() override;
  virtual void onDialogEvent(foundation::events::Event& event);
  virtual void onClick(lumen::events::Event* event);
  virtual void nextGame();
  virtual void changeGame();
  virtual void onImageLoad(bool loaded);

  // "misc/crossPromo/<code>/icon.png".
  static std::string iconUrl(const std::string& code);
  // For tests: where the random start index comes from (null: the default).
  static void randomIndex(RandomIndex source);

  const std::vector<std::string>& games() const { return _games ? *_games : _noGames; }
  int currentIndex() const { return _currentIndex; }
  // The code shown, empty when none.
  std::string currentGame() const;

  std::shared_ptr<lumen::display::DisplayObjectContainer> _icon;

 private:
  void listenDialogs(bool on);
  static std::vector<std::string> enabledGames();

  std::optional<std::vector<std::string>> _games;
  std::vector<std::string> _noGames;
  int _currentIndex = 0;
  bool _clickListening = false;
  foundation::events::EventDispatcher* _dialogEvents = nullptr;
};

}  // namespace vantrel::ui
