#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::gfx {

// The view of one cell item with a level (ice, ink, puddle, platform): the
// picture the level picks. The layer creates, places, updates, explodes,
// copies and removes it; the view only chooses and shows its picture.
class CellViewBase : public lumen::display::Sprite {
 public:
  CellViewBase(int posX, int posY);
  ~CellViewBase() override;

  virtual int currentLevel() const { return _currentLevel; }
  // One level down per call while the cell's level is below the view's;
  // true once the view reaches 0 (the layer removes it), else redraws.
  virtual bool explode(game::GameCell* cell);
  // Takes the level from the cell and redraws.
  virtual void update(game::GameCell* cell);
  // A copy at (0, 0) with the same picture; none where the kind has none.
  virtual std::shared_ptr<CellViewBase> clone();
  virtual void updateSkin(game::GameCell* cell);
  virtual void createSkin();
  virtual std::string getImageName(game::GameCell* cell);
  virtual bool isRepresentingCell(const game::GameCell* cell) const;
  virtual const std::string& getSkinName() const { return _skinName; }
  virtual void setSkinName(const std::string& value) { _skinName = value; }
  virtual int getlevel(game::GameCell* cell);
  void updateLevel(game::GameCell* cell);

  int posX() const { return _posX; }
  int posY() const { return _posY; }
  int level() const { return _currentLevel; }
  // The picture's name now (empty before the first update).
  const std::string& skin() const { return _skinName; }
  lumen::display::DisplayObject* skinObject() const { return _skin.get(); }

 protected:
  // Removes and disposes the held picture.
  void dropSkin();
  // A copy takes the source's picture name and builds its own picture.
  std::shared_ptr<CellViewBase> copyInto(std::shared_ptr<CellViewBase> copy) const;

  int _posX;
  int _posY;
  std::shared_ptr<lumen::display::DisplayObject> _skin;
  int _currentLevel = 0;
  std::string _skinName;
};

}  // namespace vantrel::graphics::gfx
