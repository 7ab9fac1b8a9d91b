#pragma once
#include <memory>
#include <string>

#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers::conveyor {

// The conveyors' portal entrances and exits, one looping clip per cell.
class ConveyorPortalLayer : public BaseCellLayer, public clipping::IVisibleClipLayer {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;

  ConveyorPortalLayer();
  ~ConveyorPortalLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;

  // Shown while visible, unless fading out past half alpha; see the source.
  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override { return numChildren() > 0; }
  // Fades of the camera's edge reach portals every frame.
  bool everyFrameUpdate() override { return true; }

  virtual void initialize();
  virtual void destroy();
  virtual void createPortalGraphic(game::GameCell* cell, const std::string& id);

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<ClipPtr>> _items;
};

}  // namespace vantrel::graphics::layers::conveyor
