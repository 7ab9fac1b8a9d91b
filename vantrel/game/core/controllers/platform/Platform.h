#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::game::data {
class Position;
}
namespace vantrel::game::stonesComponents {
class PlatformData;
}

namespace vantrel::game::core::controllers::platform {

// One moving group of cells: its start cell, the cells of its union and its
// path. The board owns the cells.
class Platform : public foundation::Object {
 public:
  using PositionList = std::vector<std::shared_ptr<data::Position>>;

  Platform(GameCell* cell, std::shared_ptr<stonesComponents::PlatformData> data);
  ~Platform() override;

  virtual const std::string& key() const { return _key; }
  virtual void addUnion(GameCell* cell);
  virtual void reset();
  virtual void incrementCurrentIndex();
  virtual void addMoveCandidates(PositionList positions);
  virtual void setPreviousPositions(PositionList positions);
  // An empty list with the room of one a platform let go (planned steps,
  // earlier positions), so that a run's lists are not made anew each time.
  PositionList spareList();
  void keepList(PositionList list);
  // Makes sure `count` spare lists have room for `room` positions (at least
  // the usual room), so that a run hands out none that grows.
  static void keepSpareLists(std::size_t count, std::size_t room);

  GameCell* cell() const { return _cell; }
  int currentIndex() const { return _currentIndex; }
  const std::vector<GameCell*>& union_() const { return _union; }
  const PositionList& path() const { return _path; }
  const std::shared_ptr<stonesComponents::PlatformData>& data() const { return _data; }
  const std::vector<PositionList>& moveCandidates() const { return _moveCandidates; }
  const PositionList& previousPositions() const { return _previousPositions; }

  int collision = 0;
  int movedCount = 0;
  bool backward = false;
  float inTheta = 0;

 protected:
  std::shared_ptr<stonesComponents::PlatformData> _data;
  std::string _key;
  GameCell* _cell;
  int _currentIndex = 0;
  std::vector<GameCell*> _union;
  PositionList _path;
  PositionList _previousPositions;
  std::vector<PositionList> _moveCandidates;
};

}  // namespace vantrel::game::core::controllers::platform
