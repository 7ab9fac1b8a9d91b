#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "foundation/matrix/Table.h"
#include "foundation/memory/Recycler.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::graphics::gfx {
class StoneBlockerGfx;
}

namespace vantrel::graphics::layers {

// The layer of one kind of blocker overlay over the stones, with a table of
// the overlays by cell kept in step with the stones' moves.
class StoneBlockerLayer : public BaseCellLayer {
 public:
  using GfxPtr = std::shared_ptr<gfx::StoneBlockerGfx>;
  using DisplayObjectPtr = BaseCellLayer::DisplayObjectPtr;

  explicit StoneBlockerLayer(const std::string& layerName);
  ~StoneBlockerLayer() override;

  lumen::display::DisplayObject* getView(int posX, int posY) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject* view) override;
  int isLayerId() override { return 1; }
  bool getRevert() override { return false; }
  gfx::StoneBlockerGfx* getBlockerView(int x, int y) const;
  virtual void setup(int width, int height);
  virtual void addBlocker(const game::GameStone& stone, const GfxPtr& gfx);
  virtual void synkTable();
  virtual void removeBlocker(const game::GameStone& stone);

  std::size_t blockerCount() const { return _blockers.size(); }

 private:
  struct Entry {
    // Weak: an overlay left behind must not keep its stone, nor outlive it.
    std::weak_ptr<const foundation::Object> stone;
    GfxPtr gfx;
  };
  // Its entries from the recycler: overlays come and go every move.
  std::unordered_map<const game::GameStone*, Entry, std::hash<const game::GameStone*>,
                     std::equal_to<const game::GameStone*>,
                     foundation::memory::RecyclingAllocator<std::pair<const game::GameStone* const, Entry>>>
      _blockers;
  std::unique_ptr<vantrel::matrix::Table<GfxPtr>> _items;
  // No slot of _items holds a view: with no blocker either, a resync has
  // nothing to clear nor to put back (most boards have no blockers).
  bool _itemsBare = true;
};

}  // namespace vantrel::graphics::layers
