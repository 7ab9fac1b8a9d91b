#pragma once
#include "foundation/Object.h"

namespace vantrel::game {

class Direction;

// One point of a stone's fall path: a board cell (which may lie one cell off
// the board for a new stone's start) and what the view fills in on the way.
// Items come from PathItemPool and go back to it when the view is done.
class PathItem : public foundation::Object {
 public:
  PathItem();
  ~PathItem() override;

  // Inline: the fall search sets one per path point.
  void setData(int pPosX, int pPosY, bool isVisible, bool isFallThu) {
    posX = pPosX;
    posY = pPosY;
    visible = isVisible;
    fallThu = isFallThu;
    alpha = 1;
  }
  // Clears the view's data and the teleport; the cell and flags stay until
  // the next setData.
  void clean();

  int posX = 0;
  int posY = 0;
  int inX = 0;
  int inY = 0;
  float x = 0;
  float y = 0;
  float alpha = 1;
  bool visible = false;
  bool fallThu = false;
  float timeStart = 0;
  float duration = 0;
  bool teleport = false;
  const Direction* teleportInDirection = nullptr;
  const Direction* teleportOutDirection = nullptr;
};

}  // namespace vantrel::game
