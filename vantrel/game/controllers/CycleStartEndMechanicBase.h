#pragma once
#include <string>

#include "foundation/Object.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/ICycleStartController.h"

namespace vantrel::game::controllers {

// A mechanic that is armed when a player's or opponent's move opens a cycle
// on a level still played, and acts once at that cycle's end. A camera move
// disarms it. Subclasses set _canExecute when the level holds the
// mechanic's board element.
class CycleStartEndMechanicBase : public foundation::Object,
                                  public timeline::ICycleEndController,
                                  public timeline::ICycleStartController {
 public:
  CycleStartEndMechanicBase();
  ~CycleStartEndMechanicBase() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override;
  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;

  virtual bool canExecute() const { return _canExecute; }
  // The cycle-end step is armed.
  bool armed() const { return _executeCycleEnd; }

 protected:
  // Must be overridden; the base throws AbstractMethodError.
  virtual std::string internalExecuteCycleEndMechanic();

  bool _executeCycleEnd = false;
  bool _canExecute = false;
};

}  // namespace vantrel::game::controllers
