#pragma once
#include <memory>

#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones by used keys, then by the level left; ties drawn from the
// level's random stream.
class GameStoneByKeysSorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  explicit GameStoneByKeysSorter(IRandomSource* random) : random_(random) {}
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;

 private:
  IRandomSource* random_;
};

}  // namespace vantrel::misc::sort
