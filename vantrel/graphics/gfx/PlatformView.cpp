#include "vantrel/graphics/gfx/PlatformView.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/CellArt.h"

namespace vantrel::graphics::gfx {

PlatformView::PlatformView(int posX, int posY) : CellViewBase(posX, posY) {}
PlatformView::~PlatformView() = default;

int PlatformView::levelOf(const game::GameCell&) const { return 1; }
std::string PlatformView::regionOf(int level) const { return level > 0 ? std::string(CellArt::PLATFORM) : std::string(); }
std::shared_ptr<CellViewBase> PlatformView::makeCopy() const { return std::make_shared<PlatformView>(_posX, _posY); }

}  // namespace vantrel::graphics::gfx
