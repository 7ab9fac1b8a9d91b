#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::controllers {

// Swipe bonuses of a level.
class SwipeController : public foundation::Object {
 public:
  SwipeController();
  ~SwipeController() override;

  virtual void startSwipe(GameStone* /*swipeStone*/) {}
  virtual void nextSwipe(GameStone* /*stone*/) {}
  virtual void endSwipe() {}
};

}  // namespace vantrel::game::controllers
