#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/camera/CameraRequirement.h"

namespace vantrel::game::camera {

// One section of a level larger than the shown board: where the played
// window stands, the goals that move the camera on and the settings that
// hold while it stands there.
class CameraItem : public foundation::Object {
 public:
  static constexpr const char* TRIGGER_MODE_AND = "AND";
  static constexpr const char* TRIGGER_MODE_OR = "OR";

  using RequirementList = std::vector<CameraRequirementPtr>;

  // A null list becomes an empty one.
  CameraItem(int posX, int posY, std::shared_ptr<RequirementList> requirements = nullptr);
  ~CameraItem() override;

  virtual int posX() const { return _posX; }
  virtual int posY() const { return _posY; }
  virtual void posX(int value) { _posX = value; }
  virtual void posY(int value) { _posY = value; }
  virtual const std::shared_ptr<RequirementList>& requirements() const { return _requirements; }
  virtual void requirements(std::shared_ptr<RequirementList> value) { _requirements = std::move(value); }
  virtual bool destroyBlockers() const { return _destroyBlockers; }
  virtual void destroyBlockers(bool value) { _destroyBlockers = value; }
  virtual const std::string& triggerMode() const { return _triggerMode; }
  virtual void triggerMode(std::string value) { _triggerMode = std::move(value); }
  virtual int ghostPeriod() const { return _ghostPeriod; }
  virtual void ghostPeriod(int value) { _ghostPeriod = value; }
  virtual int ghostOnFieldCount() const { return _ghostOnFieldCount; }
  virtual void ghostOnFieldCount(int value) { _ghostOnFieldCount = value; }

 private:
  int _posX;
  int _posY;
  std::string _triggerMode = TRIGGER_MODE_AND;
  std::shared_ptr<RequirementList> _requirements;
  bool _destroyBlockers = false;
  // Reserved: the level data sets these flags on each requirement instead.
  [[maybe_unused]] bool _activeRequirement = false;
  [[maybe_unused]] bool _checkFeasibility = false;
  int _ghostPeriod = 0;
  int _ghostOnFieldCount = 0;
};

using CameraItemPtr = std::shared_ptr<CameraItem>;

}  // namespace vantrel::game::camera
