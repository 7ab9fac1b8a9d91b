#include "vantrel/graphics/gfx/InkView.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/CellArt.h"

namespace vantrel::graphics::gfx {

InkView::InkView(int posX, int posY) : CellViewBase(posX, posY) {}
InkView::~InkView() = default;

int InkView::levelOf(const game::GameCell& cell) const { return cell.inkLevel; }
std::string InkView::regionOf(int level) const { return level > 0 ? std::string(CellArt::INK) : std::string(); }
std::shared_ptr<CellViewBase> InkView::makeCopy() const { return std::make_shared<InkView>(_posX, _posY); }

}  // namespace vantrel::graphics::gfx
