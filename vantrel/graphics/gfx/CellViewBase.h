#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace lumen::display {
class Image;
}
namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::gfx {

// The view of one cell item with a level (ice, ink, puddle, platform): a
// skin from the board atlas that the level picks.
class CellViewBase : public lumen::display::Sprite {
 public:
  CellViewBase(int posX, int posY);
  ~CellViewBase() override;

  // Takes the level from the cell and redraws the skin.
  virtual void update(game::GameCell* cell);
  // Lowers the level; true once it reaches 0, else redraws.
  virtual bool explode(game::GameCell* cell);
  virtual bool isRepresentingCell(const game::GameCell* cell) const;
  virtual std::shared_ptr<CellViewBase> clone() const;

  int posX() const { return _posX; }
  int posY() const { return _posY; }
  int level() const { return _level; }
  // The region the skin shows now (empty before the first update).
  const std::string& skin() const { return _skin; }

 protected:
  virtual int levelOf(const game::GameCell& cell) const;
  virtual std::string regionOf(int level) const;
  virtual std::shared_ptr<CellViewBase> makeCopy() const;
  void redraw(int level);

  int _posX;
  int _posY;
  int _level = 0;
  std::string _skin;
  std::shared_ptr<lumen::display::Image> _image;
};

}  // namespace vantrel::graphics::gfx
