#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {

class GameField;

// The key under which the level's fall controller is injected. The base
// finds no paths: the play and copy path finders derive from it.
class AbstractStonePathfinder : public foundation::Object {
 public:
  AbstractStonePathfinder();
  ~AbstractStonePathfinder() override;

  virtual void setField(GameField* field);
  virtual void buildTeleportsDirections();
  virtual void findSpawnPoint();
};

}  // namespace vantrel::game
