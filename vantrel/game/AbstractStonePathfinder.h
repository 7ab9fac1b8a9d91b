#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace vantrel::game {

class GameCell;
class GameField;
class GameStone;

// The key under which the level's fall controller is injected. The base
// finds no paths: the play and copy path finders derive from it. It takes
// part in the cycle end but dispatches no events.
class AbstractStonePathfinder : public foundation::events::EventDispatcher, public timeline::ICycleEndController {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;

  AbstractStonePathfinder();
  ~AbstractStonePathfinder() override;

  bool doExecuteCycleEnd(const std::string& mode, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override;
  void cameraWasChanged() override;
  virtual void setField(GameField* field);
  virtual void resetPrimaryDirectionsCache();
  virtual void buildTeleportsDirections();
  virtual void lock(bool value);
  virtual bool lock() const;
  // One fall step: the stones that moved, in the finder's own list, valid
  // until the next call. These two throw AbstractMethodError here instead of
  // being pure: the base is a registered class with a constructor (the
  // level's injection key), and finders that fall in no way of their own
  // (the board copy's, test stand-ins) derive from it without them.
  virtual const StoneList& findStonesPaths();
  // The caller's count of board changes (GameTimeline::changes) for the
  // next step only: a finder may repeat a step that wrote nothing while the
  // count stands still. Finders that keep nothing ignore it.
  virtual void changesBeforeStep(std::uint64_t /*changes*/) {}
  // Whether the last step may have written to the board.
  virtual bool stepWrote() const { return true; }
  virtual void findSpawnPoint();
  // The finder's own list; callers only read it.
  virtual const CellList& getSpawnCells();
  virtual bool checkForInfiniteLoops();
  // The other end of a teleport; the base knows no teleports.
  virtual GameCell* getTeleportInCell(GameCell* cell);
  virtual GameCell* getTeleportOutCell(GameCell* cell);

 protected:
  bool _locked = false;
};

}  // namespace vantrel::game
