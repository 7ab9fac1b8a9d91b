#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::graphics {

// One item flying from a stone to the goal panel.
class FlyToPanelData : public foundation::Object {
 public:
  FlyToPanelData(std::shared_ptr<game::GameStone> stone, std::shared_ptr<game::requirements::LevelRequirement> requirement,
                 const game::StoneType* flowerType, std::string requirementType);
  ~FlyToPanelData() override;

  // Weak: the stone keeps its own items, and whoever lists an item (the
  // stone, the explosion) holds the stone.
  std::weak_ptr<game::GameStone> stone;
  std::shared_ptr<game::requirements::LevelRequirement> requirement;
  // Null unless a flower sent it.
  const game::StoneType* flowerType;
  std::string requirementType;
};

}  // namespace vantrel::graphics
