#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/KeptGameEvent.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Combination;
class FieldTable;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class SHUFFLE_STONES;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class ChestController;
class MirrorController;

// Re-deals the board when a cascade leaves no possible move. When even the
// new deal has none, the level ends with no moves left.
class ShuffleController : public foundation::Object, public timeline::ICycleEndController {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  static constexpr const char* SHUFFLE_ANALITICS = "shuffleAnalitics";
  static constexpr float SHUFFLE_DELAY = 0.1f;
  // The room of the match finder's own move list, which the move lists
  // passed to the search trade buffers with: a list made for that gets as
  // much, so that none goes round to be outgrown in a move.
  static constexpr std::size_t MOVE_LIST_ROOM = 128;
  // Gives a list made for the search that room. Set-up only.
  static void giveMoveRoom(CombinationList& list);

  static selector::SHUFFLE_STONES* shuffleSelector();

  ShuffleController();
  ~ShuffleController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  virtual bool needToRefresh();
  virtual std::string refreshStones();

  // The moves of this cycle end's search, into `moves`, when `field` is the
  // board it searched and neither its cells nor the timeline's model changes
  // moved since (the hints' search of the same board follows at once, after
  // the move end's praise, a view action). Gives the list up either way;
  // when taken, `moves`' own (emptied) list is kept for the next search.
  bool takeMoves(const GameField* field, CombinationList& moves);
  // The last cycle end may have refreshed the board (also when unknown).
  bool lastEndRefreshed() const { return _refreshed; }

 private:
  INJECT_DECLARE();

  bool noPossibleMove();

  // The last search's moves and what the board was then.
  CombinationList _moves;
  bool _movesKept = false;
  bool _refreshed = true;
  const FieldTable* _movesTable = nullptr;
  std::uint64_t _movesCellWrites = 0;
  std::uint64_t _movesChanges = 0;

  foundation::events::IEventDispatcher* _ed = nullptr;
  // Its name is past a string's own room: the event is made once.
  graphics::KeptGameEvent _shuffleEvent{SHUFFLE_ANALITICS};
  LevelCounter* _levelCounter = nullptr;
  GameField* _field = nullptr;
  MirrorController* _mirrorController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  ChestController* _chestController = nullptr;
};

}  // namespace vantrel::game::controllers
