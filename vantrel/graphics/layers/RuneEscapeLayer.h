#pragma once
#include <memory>

#include "foundation/matrix/Table.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::graphics::layers {

// The cells runes escape from: the image "runeEscape", turned to the cell's
// fall direction when made. A platform move redraws it at the moved cells'
// old places instead of carrying it.
class RuneEscapeLayer : public BaseCellLayer, public clipping::IAlphaClipLayer {
 public:
  static constexpr const char* RUNE_ESCAPE = "runeEscape";

  RuneEscapeLayer();
  ~RuneEscapeLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return _count > 0; }
  virtual void initialise();
  virtual void updateCellView(int x, int y, bool isRune, const game::Direction* direction);
  int count() const { return _count; }
  void dispose() override;

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<DisplayObjectPtr>> _items;
  int _count = 0;
};

}  // namespace vantrel::graphics::layers
