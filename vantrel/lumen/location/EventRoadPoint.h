#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <memory>
#include <string>

#include "vantrel/Ticker.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"

namespace vantrel::lumen::location {

// The label of a level that carries a stage of the chest event: shows the
// stage and the time left instead of stars.
class EventRoadPoint : public LocationRoadPoint {
 public:
  static constexpr const char* STAGE_ANIMATION = "EventChestStage_";

  EventRoadPoint();
  ~EventRoadPoint() override;

  void destroy() override;
  bool isLocked() const override { return _locked; }
  void setStateUnlockedAnimation() override { _locked = false; }
  ::lumen::display::DisplayObjectContainer* getTextContainer() override { return getBoneSlot("levelText"); }
  void setStateStar(int starCount, bool animate, CompleteCallback callback = nullptr) override;

  virtual void setTime();
  virtual void updateTime(float ignored);
  virtual void setStage(int stage);
  virtual ::lumen::display::DisplayObjectContainer* getTimerTextContainer() { return getBoneSlot("timerText"); }
  virtual void setTimerText(const std::string& /*text*/) {}

  // Whole seconds left of the player's chest event, never below 0.
  static int secondsLeft();

 protected:
  bool _locked = true;
  std::shared_ptr<::lumen::text::TextField> _txtTimer;
  Ticker::Callback _tick;
};

}  // namespace vantrel::lumen::location
