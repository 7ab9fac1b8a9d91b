#pragma once
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::layers {

// One cell's part of a column: a looping pooled clip of the tile's id.
class ColumnTile : public lumen::display::Sprite {
 public:
  explicit ColumnTile(const std::string& animationId);
  ~ColumnTile() override;

  // Cancels a pending delayed show, then leaves the layer and is disposed.
  virtual void remove();
  // Hidden now, shown again after delay seconds.
  virtual void delayedShow(float delay);
  virtual void setVisible(bool value);
  void dispose() override;

  const std::string& animationId() const { return *_animationId; }
  bool hasClip() const { return numChildren() > 0; }

  game::GameCell* cell = nullptr;
  int posX = 0;
  int posY = 0;

 private:
  // The process's copy: tile ids are few, tiles are made at each hit.
  const std::string* _animationId;
};

}  // namespace vantrel::graphics::layers
