#pragma once
#include <map>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/Callback.h"
#include "foundation/geom/Point.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/graphics/ClockTimer.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Direction;
class GameStone;
class PathItem;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::graphics::gfx {
class BaseStoneGfx;
class StoneBlockerGfx;
}  // namespace vantrel::graphics::gfx
namespace vantrel::graphics::layers {
class StoneLayer;
}
namespace vantrel::graphics::wrapperAnimators {
class IWrapperAnimator;
}

namespace vantrel::graphics {

class StoneAssets;

// The view of one stone on the board: a sprite at the centre of the stone's
// cell holding its visual, keeping its blocker overlays in their layers and
// rebuilding the visual when the stone changes.
// Its maker runs the first update once the view is shared (the stone layer
// does), since the update may move the view into its sub-layer.
class StoneWrapper : public lumen::display::Sprite {
 public:
  static constexpr int MIN_AMBER_INVISIBLE_LEVEL = 3;
  using GfxPtr = std::shared_ptr<gfx::BaseStoneGfx>;
  using BlockerPtr = std::shared_ptr<gfx::StoneBlockerGfx>;
  // Kind key → overlay; its entries come from the recycler, as overlays come and go every move.
  using Blockers = std::map<std::string, BlockerPtr, std::less<std::string>,
                            foundation::memory::RecyclingAllocator<std::pair<const std::string, BlockerPtr>>>;
  using AnimatorPtr = std::shared_ptr<wrapperAnimators::IWrapperAnimator>;

  StoneWrapper(std::shared_ptr<game::GameStone> stone, layers::StoneLayer* layer,
               foundation::events::IEventDispatcher* dispatcher, StoneAssets* stoneAssets, float x, float y);
  ~StoneWrapper() override;

  void dispose() override;
  virtual float teleportEffect() const { return 0; }
  virtual void teleportEffect(float progress);
  virtual const std::string& defaultLayer() const;
  virtual const std::shared_ptr<game::GameStone>& stone() const { return _stone; }
  virtual const game::StoneType* stoneType() const { return _stoneType; }
  virtual void update();
  virtual void updateView();
  virtual void updateGfxVisible();
  virtual void updateVariables();
  virtual void updateLayer();
  virtual void updateMark();
  virtual void updateComponents();
  virtual void updateMirrored();
  virtual void updateBlocker(const std::string& key, int level);
  virtual void blockerExplode(const std::string& key);
  virtual float explode(bool byStep);
  virtual void onExplodeComplete();
  virtual void setCapture(bool selected);
  virtual const Blockers& getBlockers() const { return _blockers; }
  virtual const GfxPtr& view() const { return _view; }
  virtual const GfxPtr& fakeView() const { return _fakeView; }
  virtual void createFakeTeleportView(const game::PathItem& target, bool clipped);
  virtual void createFakeView();
  virtual int getBlockerLevel(const std::string& key) const;
  virtual void setBlockerLevel(const std::string& key, int value);
  virtual void blockersRemoved();
  virtual int blockersLevel() const;
  virtual void completeTeleportEffect();
  virtual void setGfxVisible(bool visible);
  virtual void playOnceAnimation();
  virtual void playCreateAnimation(const std::string& key);
  virtual GfxPtr clone();
  virtual void setBlockersVisible(bool visible);
  virtual void setVisibleEx(bool visible);
  virtual void playBlockersActiveAnimation(const std::string& key);
  virtual bool explodeOnTopLayer() const;
  virtual wrapperAnimators::IWrapperAnimator* currentAnimator() const { return _currentAnimator.get(); }
  // The previous animator is finished first.
  virtual void currentAnimator(AnimatorPtr animator);

  bool skipStoneUpdate() const;
  void updateSandBlocker();
  void updateNetBlocker();
  void updateAmberBlocker();
  void updateInkBlocker();
  // An animator that ends by itself lets go of the view without being
  // finished again.
  void releaseAnimator(wrapperAnimators::IWrapperAnimator* animator);
  layers::StoneLayer* layer() const { return _layer; }
  // Whether an explosion's end is still to come.
  bool explodePending() const { return _onExplodeCompleteAction.pending(); }

 private:
  void explodeTimeUp();

 public:
  bool isDisposed() const { return _disposed; }
  // The level's dispatcher, for the visuals' effects.
  foundation::events::IEventDispatcher* dispatcher() const { return _ed; }

 private:
  int stoneBlockerLevel(const std::string& key) const;

  GfxPtr _view;
  GfxPtr _fakeView;
  bool _clipped = false;
  Blockers _blockers;
  std::shared_ptr<game::GameStone> _stone;
  const game::StoneType* _stoneType = nullptr;
  const game::StoneEffect* _stoneEffect = nullptr;
  int _level = 0;
  int _blockersLevel = 0;
  bool _mark = false;
  bool _mirrowed = false;
  bool _updateMirror = false;
  foundation::events::IEventDispatcher* _ed = nullptr;
  layers::StoneLayer* _layer = nullptr;
  foundation::geom::Point _inTeleportStart;
  const game::Direction* _teleportInDirection = nullptr;
  const game::Direction* _teleportOutDirection = nullptr;
  StoneAssets* _stoneAssets = nullptr;
  AnimatorPtr _currentAnimator;
  // Waits out the explosion on the display clock, the clock the explosion
  // plays on.
  ClockTimer _onExplodeCompleteAction{foundation::Callback<void()>(this, &StoneWrapper::explodeTimeUp)};
  bool _disposed = false;
};

}  // namespace vantrel::graphics
