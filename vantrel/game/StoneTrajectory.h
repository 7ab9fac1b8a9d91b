#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

class GameStone;
class PathItem;

// A stone with a path of its own, for the animations that build one.
class StoneTrajectory : public foundation::Object {
 public:
  using PathItemList = std::vector<std::shared_ptr<PathItem>>;

  explicit StoneTrajectory(std::shared_ptr<GameStone> stone);
  ~StoneTrajectory() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  PathItemList& trajectory() { return _trajectory; }
  const PathItemList& trajectory() const { return _trajectory; }
  bool newStone() const { return _newStone; }
  void newStone(bool value) { _newStone = value; }

 private:
  std::shared_ptr<GameStone> _stone;
  PathItemList _trajectory;
  bool _newStone = false;
};

}  // namespace vantrel::game
