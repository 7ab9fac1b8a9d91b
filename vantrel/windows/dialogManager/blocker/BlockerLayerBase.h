#pragma once
#include <memory>

#include "display/display/Sprite.h"

namespace foundation::events {
class Event;
}

namespace vantrel::windows::dialogManager::blocker {

class BlockerManager;

// A full-screen cover in the blocker layer: what it shows is also what
// catches the touches. Lives from the manager's addLayer to its destroy.
class BlockerLayerBase : public lumen::display::Sprite {
 public:
  // Stage pixels by which the background overhangs every edge of the stage.
  static constexpr float EXTRA_SIZE = 512;

  explicit BlockerLayerBase(BlockerManager* manager);
  ~BlockerLayerBase() override;

  virtual void init();
  virtual void updateVisibility(bool value);
  virtual void destroy();
  virtual bool isRemovableLayer() const { return true; }
  virtual void onResize();
  // Throws "Override me": only the concrete blockers are ever made.
  virtual std::shared_ptr<lumen::display::DisplayObject> createBack();
  void dispose() override;

  bool destroyed() const { return _destroyed; }
  lumen::display::DisplayObject* background() const { return _background.get(); }

 public:
  void onResizeEvent(foundation::events::Event& event);

 protected:
  std::shared_ptr<lumen::display::DisplayObject> _background;
  BlockerManager* _manager;
  bool _destroyed = false;
  bool _listening = false;
};

}  // namespace vantrel::windows::dialogManager::blocker
