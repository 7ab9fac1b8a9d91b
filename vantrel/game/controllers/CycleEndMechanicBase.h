#pragma once
#include <string>

#include "foundation/Object.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace vantrel::game::controllers {

// A mechanic that acts at cycle ends only, once until it is reset: it is
// marked executed when it acts or when the camera has moved.
class CycleEndMechanicBase : public foundation::Object, public timeline::ICycleEndController {
 public:
  CycleEndMechanicBase();
  ~CycleEndMechanicBase() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override;

  virtual bool permitExecute(int levelState);
  virtual void reset();
  virtual void markExecuted();
  virtual bool executed() const { return _executed; }
  virtual bool canExecute() const { return _canExecute; }
  virtual void canExecute(bool value) { _canExecute = value; }

 protected:
  // Must be overridden; the base throws AbstractMethodError.
  virtual std::string internalExecuteCycleEndMechanic();

  bool _executed = false;
  bool _canExecute = true;
};

}  // namespace vantrel::game::controllers
