/*
 * Puts a cover clip on corner points where at least two wall ends meet. Three tables work
 * together: _checkedCorners lists the cells whose walls end at a point, _addedCorners holds the
 * cover on a point, and _corners lists the covers to hide or fade with a cell. updateCorners
 * counts the wall ends again, keeps covers that still fit, makes new ones and drops the rest.
 * Around a move, hideMovedCorners shrinks the covers of the moving cells and updateCells rebuilds
 * them from the new positions.
 */
#include "vantrel/graphics/layers/CoverSwapblockLayer.h"

#include <algorithm>

#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/SwapblockView.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

using game::Direction;

// Corner points are numbered like cells, a cell's own point being its top left. For cell (2,3) the
// RIGHT side ends at points (3,3) and (3,4). Keys are compared as pointers, so a side must be one
// of the shared Direction objects; one outside these four is ignored by checkCorner. The map is
// built at the first call, so it does not depend on the order in which statics are set up.
const std::map<const Direction*, std::array<const Direction*, 2>>& CoverSwapblockLayer::CORNER_DIRECTIONS() {
  static const std::map<const Direction*, std::array<const Direction*, 2>> map{
      {Direction::TOP, {Direction::EMPTY, Direction::RIGHT}},
      {Direction::LEFT, {Direction::EMPTY, Direction::BOTTOM}},
      {Direction::BOTTOM, {Direction::BOTTOM, Direction::BOTTOM_RIGHT}},
      {Direction::RIGHT, {Direction::RIGHT, Direction::BOTTOM_RIGHT}},
  };
  return map;
}

CoverSwapblockLayer::CoverSwapblockLayer() = default;
// An override in a derived class is already out of reach here, so the call names its class. After
// an earlier destroy this class's own part finds nothing left to release.
CoverSwapblockLayer::~CoverSwapblockLayer() { CoverSwapblockLayer::destroy(); }

namespace {
// Lets cornersOf return a reference before initialise has made the tables.
const std::vector<CoverSwapblockLayer::CornerPtr> kNoCorners;

// A gap anywhere in the chain from view to data counts as not movable.
bool movableOf(const SwapblockView* view) {
  return view && view->getSwapblock() && view->getSwapblock()->getData() && view->getSwapblock()->getData()->movable;
}
}  // namespace

void CoverSwapblockLayer::initialise() {
  SwapblockLayer::initialise();
  const int width = _table ? _table->width() : 0, height = _table ? _table->height() : 0;
  _corners = std::make_unique<vantrel::matrix::Table<std::vector<CornerPtr>>>(width, height);
  // Points outnumber cells by one each way: a row of 9 cells has 10 corner points.
  _checkedCorners = std::make_unique<vantrel::matrix::Table<std::vector<CellPoint>>>(width + 1, height + 1);
  _addedCorners = std::make_unique<vantrel::matrix::Table<CornerPtr>>(width + 1, height + 1);
  updateCorners(false);
}

SwapblockCorner* CoverSwapblockLayer::cornerAt(int cx, int cy) const {
  return _addedCorners ? _addedCorners->getItem(cx, cy).get() : nullptr;
}

const std::vector<CoverSwapblockLayer::CornerPtr>& CoverSwapblockLayer::cornersOf(int x, int y) const {
  return _corners ? _corners->getItem(x, y) : kNoCorners;
}

// updateCorners reads the cell of each view, so it comes after the base's own update.
void CoverSwapblockLayer::updateCells() {
  SwapblockLayer::updateCells();
  updateCorners(true);
}

void CoverSwapblockLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  SwapblockLayer::updateAlphaClipping(posX, posY, visible, alpha);
  if (!_corners || !_corners->isInRange(posX, posY)) return;
  for (const CornerPtr& corner : _corners->getItem(posX, posY)) {
    // A cover can stay listed after its clip was hidden or replaced, or may never have got a clip;
    // its view is then null.
    if (!corner->view) continue;
    corner->view->visible(visible);
    if (visible) corner->view->alpha(alpha);
  }
}

void CoverSwapblockLayer::hideMovedCorners(const MovedCells& movedCells) {
  if (!_corners) return;
  for (game::GameCell* cell : movedCells) {
    if (!cell || !_corners->isInRange(cell->posX(), cell->posY())) continue;
    // Takes the list out of the table and holds it here, so the corners stay alive while
    // hideCorner drops them from _addedCorners.
    std::vector<CornerPtr> list = _corners->putItem(cell->posX(), cell->posY(), {});
    for (const CornerPtr& corner : list) hideCorner(*corner);
  }
}

void CoverSwapblockLayer::checkCorner(const Direction* side, SwapblockView& view) {
  auto offsets = CORNER_DIRECTIONS().find(side);
  if (offsets == CORNER_DIRECTIONS().end() || !view.cell) return;
  for (const Direction* offset : offsets->second) {
    const int cx = view.cell->posX() + offset->x(), cy = view.cell->posY() + offset->y();
    if (!_checkedCorners->isInRange(cx, cy)) continue;
    std::vector<CellPoint> list = _checkedCorners->putItem(cx, cy, {});
    list.emplace_back(view.cell->posX(), view.cell->posY());
    _checkedCorners->putItem(cx, cy, std::move(list));
  }
}

// Marks each present cover for removal, lets the two passes clear the mark on those that still
// fit, then removes what is still marked. The cell lists are emptied first, and the passes fill
// them again.
void CoverSwapblockLayer::updateCorners(bool animate) {
  if (!_checkedCorners) return;
  _checkedCorners->dispose();
  _corners->dispose();
  for (const ViewPtr& view : _swapViews) {
    if (!view->getSwapblock() || !view->getSwapblock()->getData()) continue;
    for (const auto& [side, closed] : view->getSwapblock()->getData()->conformation) checkCorner(side, *view);
  }
  for (int cx = 0; cx < _addedCorners->width(); ++cx)
    for (int cy = 0; cy < _addedCorners->height(); ++cy)
      if (const CornerPtr& corner = _addedCorners->getItem(cx, cy)) corner->remove = true;
  // Fixed walls go first and movable ones second, so where both kinds meet at a point the movable
  // cover takes the place of the fixed one.
  updateViewCorner(false, animate);
  updateViewCorner(true, animate);
  for (int cx = 0; cx < _addedCorners->width(); ++cx)
    for (int cy = 0; cy < _addedCorners->height(); ++cy) {
      const CornerPtr& corner = _addedCorners->getItem(cx, cy);
      if (!corner || !corner->remove) continue;
      completeHideCorner(corner->view);
      corner->view = nullptr;
      _addedCorners->putItem(cx, cy, nullptr);
    }
}

void CoverSwapblockLayer::updateViewCorner(bool updateMovable, bool animate) {
  for (int cx = 0; cx < _checkedCorners->width(); ++cx)
    for (int cy = 0; cy < _checkedCorners->height(); ++cy) {
      const std::vector<CellPoint>& entries = _checkedCorners->getItem(cx, cy);
      // Wall ends are counted, not cells: cell (2,3) with walls TOP and LEFT enters itself twice
      // at point (2,3), which gets a cover, but only once at (3,3), which gets none unless another
      // wall ends there.
      if (entries.size() < 2) continue;
      for (const auto& [px, py] : entries) {
        // The reference is to the table's own slot, so push_back below changes the list in place.
        std::vector<CornerPtr>& list = const_cast<std::vector<CornerPtr>&>(_corners->getItem(px, py));
        const bool movable = movableOf(viewAt(px, py));
        if (movable != updateMovable) continue;
        CornerPtr existing = _addedCorners->getItem(cx, cy);
        // A kept cover is listed under this cell and ends the search. After a new one is made the
        // loop goes on, and the next entry of the same kind finds it, lists it too and stops.
        if (existing && existing->movable == movable) {
          existing->remove = false;
          list.push_back(existing);
          break;
        }
        // A cover of the other kind goes at once, without the shrinking tween. Its view is cleared
        // because a cell's list may still hold the corner.
        if (existing) {
          completeHideCorner(existing->view);
          existing->view = nullptr;
        }
        auto corner = std::make_shared<SwapblockCorner>();
        corner->view = createCornerGraphic(cx, cy, animate, movable);
        corner->positionX = px;
        corner->positionY = py;
        corner->posX = cx;
        corner->posY = cy;
        corner->movable = movable;
        list.push_back(corner);
        _addedCorners->putItem(cx, cy, corner);
      }
    }
}

std::string CoverSwapblockLayer::getCoverViewName(bool) const { return SWAPBLOCK_COVER; }

CoverSwapblockLayer::ClipPtr CoverSwapblockLayer::createCornerGraphic(int cx, int cy, bool animate, bool movable) {
  ClipPtr view = takeEffectClip(getCoverViewName(movable), true);
  // Without a clip the corner is still recorded, with a null view, so users of the view check it
  // first.
  if (!view) return nullptr;
  // Cells are 64 units wide: point (3,4) lies at (192,256).
  view->x(static_cast<float>(64 * cx));
  view->y(static_cast<float>(64 * cy));
  if (animate) {
    view->scaleX(0.05f);
    view->scaleY(0.05f);
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("scaleX", 0.5f).prop("scaleY", 0.5f);
    tween::Tween::to(view, 0.15f, vars);
  } else {
    view->scaleX(0.5f);
    view->scaleY(0.5f);
  }
  // The next clipping pass shows it.
  view->visible(false);
  addChild(view);
  return view;
}

void CoverSwapblockLayer::hideCorner(SwapblockCorner& corner) {
  if (corner.view) {
    // Stops a growing tween still running on the clip, which would pull the scale against the
    // shrinking one.
    game::Delayed::killTweensOf(corner.view);
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("scaleX", 0.05f).prop("scaleY", 0.05f);
    vars->onCompleteWParams<ClipPtr>(foundation::Callback<void(ClipPtr)>(this, &CoverSwapblockLayer::completeHideCorner),
                                     corner.view);
    // Once the corner lets go of the clip no table leads to it, so destroy relies on this list to
    // find it.
    _hiding.push_back(corner.view);
    tween::Tween::to(corner.view, 0.1f, vars);
    // Another cell may still list this cover: it must not reach the clip
    // once the clip is back in its pool.
    corner.view = nullptr;
  }
  // Compared by identity: the point may already carry another cover, which has to stay.
  if (_addedCorners && _addedCorners->getItem(corner.posX, corner.posY).get() == &corner)
    _addedCorners->putItem(corner.posX, corner.posY, nullptr);
}

// Taken by value, so the clip outlives its removal from _hiding. The parent check makes a repeated
// call harmless: a clip already off the display tree is not disposed again.
void CoverSwapblockLayer::completeHideCorner(ClipPtr view) {
  if (!view) return;
  auto hiding = std::find(_hiding.begin(), _hiding.end(), view);
  if (hiding != _hiding.end()) _hiding.erase(hiding);
  if (view->parent()) {
    view->removeFromParent(false);
    view->dispose();
  }
}

// Tweens are killed before their clips are disposed, because the end of a shrinking tween calls
// back into this layer. The covers and tables go before the base's own destroy.
void CoverSwapblockLayer::destroy() {
  for (const ClipPtr& view : _hiding) {
    game::Delayed::killTweensOf(view);
    if (view->parent()) view->dispose();
  }
  _hiding.clear();
  if (_addedCorners) {
    for (int cx = 0; cx < _addedCorners->width(); ++cx)
      for (int cy = 0; cy < _addedCorners->height(); ++cy)
        if (const CornerPtr& corner = _addedCorners->getItem(cx, cy))
          if (corner->view) {
            game::Delayed::killTweensOf(corner->view);
            corner->view->dispose();
          }
    _addedCorners->dispose();
  }
  if (_corners) _corners->dispose();
  SwapblockLayer::destroy();
}

INJECT_CLASS(CoverSwapblockLayer, "com.tramlo.vantrel.graphics.layers.CoverSwapblockLayer",
             "com.tramlo.vantrel.graphics.layers.SwapblockLayer", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
