#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/SwapblockCorner.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::graphics::layers {

// A swap-block layer that also covers every corner point where two or more
// wall ends meet, hiding the covers of the cells that move and making them
// anew after each move.
class CoverSwapblockLayer : public SwapblockLayer {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;
  using CornerPtr = std::shared_ptr<SwapblockCorner>;
  using CellPoint = std::pair<int, int>;

  static constexpr const char* SWAPBLOCK_COVER = "SwapblockCover";
  // The two corner points of a side, as offsets from the cell's own corner point.
  static const std::map<const game::Direction*, std::array<const game::Direction*, 2>>& CORNER_DIRECTIONS();

  CoverSwapblockLayer();
  ~CoverSwapblockLayer() override;

  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  void initialise() override;
  void updateCells() override;
  void hideMovedCorners(const MovedCells& movedCells) override;
  void destroy() override;

  virtual void updateCorners(bool animate);
  virtual void updateViewCorner(bool updateMovable, bool animate);
  virtual void hideCorner(SwapblockCorner& corner);
  virtual void completeHideCorner(ClipPtr view);
  virtual void checkCorner(const game::Direction* side, SwapblockView& view);
  virtual ClipPtr createCornerGraphic(int cx, int cy, bool animate, bool movable);
  virtual std::string getCoverViewName(bool movable) const;

  // The cover on a corner point, or null.
  SwapblockCorner* cornerAt(int cx, int cy) const;
  // The covers that go with a cell when it moves.
  const std::vector<CornerPtr>& cornersOf(int x, int y) const;

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<std::vector<CellPoint>>> _checkedCorners;
  std::unique_ptr<vantrel::matrix::Table<CornerPtr>> _addedCorners;
  std::unique_ptr<vantrel::matrix::Table<std::vector<CornerPtr>>> _corners;
  // Covers shrinking away, until their tween ends.
  std::vector<ClipPtr> _hiding;
};

}  // namespace vantrel::graphics::layers
