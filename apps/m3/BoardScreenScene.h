#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Point.h"

namespace inject {
class Injector;
}
namespace vantrel {
class DataSources;
}
namespace lumen::display {
class DisplayObjectContainer;
}
namespace pollek::ui::field {
class PollekGameFieldUI;
}

namespace m3 {

class HeadlessGame;

// The title's board screen around a played level's board in the window: the
// pack's screens, fonts and UI atlas, the screen of the level's mode over the
// board, told of each move's end. The window places the board on the
// screen's field anchor itself (its board scene clips the camera's section),
// so the screen is given no board view to move.
class BoardScreenScene {
 public:
  // The design size of the landscape screens, the window's default.
  static constexpr int WIDTH = 1280, HEIGHT = 720;

  // Decodes the pack's UI libraries; throws std::runtime_error when a file
  // cannot be read. They are ready after some frames (ready()).
  explicit BoardScreenScene(const std::string& contentDir);
  ~BoardScreenScene();
  BoardScreenScene(const BoardScreenScene&) = delete;
  BoardScreenScene& operator=(const BoardScreenScene&) = delete;

  static bool ready();
  // Builds the screen of the game's mode on `parent` (the stage's size is
  // the repository's), fills it as the level state does from the level
  // (`level` and `number`; none: no goals, stars or number), and follows the
  // ends of the game's moves until close(); the scene outlives the game.
  // The booster panel's presses are spent for real: a player who holds
  // none of a board booster gets STOCK of it, and each "level.booster" is
  // answered on the spot as the game server would, one booster fewer.
  void open(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent,
            const vantrel::DataSources* level = nullptr, int number = 0);
  static constexpr int STOCK = 3;
  // Stops following the game's moves; before the game goes.
  void close();
  // The field anchor in the parent's coordinates, and the board's scale there.
  foundation::geom::Point anchor() const;
  float anchorScale() const;
  // The template shown and the bounds of each panel it built, one a line,
  // then the count each booster button shows.
  void describe(std::ostream& out) const;
  pollek::ui::field::PollekGameFieldUI* screen() const { return _screen.get(); }
  // The count the booster's button shows; -1 without the button.
  int shownCount(const std::string& booster) const;

 private:
  void onMoveEnd(foundation::events::Event& event);

  HeadlessGame* _game = nullptr;
  std::unique_ptr<inject::Injector> _injector;
  std::shared_ptr<pollek::ui::field::PollekGameFieldUI> _screen;
  foundation::events::EventListener _moveEnd;
  // The boosters the player was given, with the counts it held.
  std::vector<std::pair<std::string, int>> _given;
  bool _gaveUser = false;
};

}  // namespace m3
