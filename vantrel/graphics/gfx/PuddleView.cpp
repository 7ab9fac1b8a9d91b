#include "vantrel/graphics/gfx/PuddleView.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/CellArt.h"

namespace vantrel::graphics::gfx {

PuddleView::PuddleView(int posX, int posY) : CellViewBase(posX, posY) {}
PuddleView::~PuddleView() = default;

int PuddleView::levelOf(const game::GameCell& cell) const { return cell.puddleLevel; }
std::string PuddleView::regionOf(int level) const { return level > 0 ? std::string(CellArt::PUDDLE) : std::string(); }
std::shared_ptr<CellViewBase> PuddleView::makeCopy() const { return std::make_shared<PuddleView>(_posX, _posY); }

}  // namespace vantrel::graphics::gfx
