#include "vantrel/graphics/gfx/IceView.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/CellArt.h"

namespace vantrel::graphics::gfx {

IceView::IceView(int posX, int posY) : CellViewBase(posX, posY) {}
IceView::~IceView() = default;

int IceView::levelOf(const game::GameCell& cell) const { return cell.iceLevel; }
std::string IceView::regionOf(int level) const { return level > 0 ? CellArt::iceRegion(level) : std::string(); }
std::shared_ptr<CellViewBase> IceView::makeCopy() const { return std::make_shared<IceView>(_posX, _posY); }

}  // namespace vantrel::graphics::gfx
