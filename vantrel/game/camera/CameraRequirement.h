#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/camera/CameraRequirmentCounter.h"

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::camera {

// One goal of a camera section, with the counters it is measured by while
// the camera is current.
class CameraRequirement : public foundation::Object {
 public:
  using CounterList = std::vector<CameraRequirmentCounterPtr>;

  explicit CameraRequirement(std::shared_ptr<requirements::LevelRequirement> requirement);
  ~CameraRequirement() override;

  // resetCounters must have run once before.
  virtual void addCounter(CameraRequirmentCounterPtr counter);
  virtual void resetCounters();
  virtual const std::shared_ptr<requirements::LevelRequirement>& requirement() const { return _requirement; }
  virtual void requirement(std::shared_ptr<requirements::LevelRequirement> value) { _requirement = std::move(value); }
  virtual bool activeRequirement() const { return _activeRequirement; }
  virtual void activeRequirement(bool value) { _activeRequirement = value; }
  virtual bool checkFeasibility() const { return _checkFeasibility; }
  virtual void checkFeasibility(bool value) { _checkFeasibility = value; }
  // Null until resetCounters first runs.
  virtual const std::shared_ptr<CounterList>& counters() const { return _counters; }

 private:
  std::shared_ptr<requirements::LevelRequirement> _requirement;
  bool _activeRequirement = false;
  bool _checkFeasibility = false;
  std::shared_ptr<CounterList> _counters;
};

using CameraRequirementPtr = std::shared_ptr<CameraRequirement>;

}  // namespace vantrel::game::camera
