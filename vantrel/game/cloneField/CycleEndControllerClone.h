#pragma once
#include "vantrel/game/controllers/CycleEndController.h"

namespace vantrel::game::cloneField {

// The copy's cycle controller: no mechanic runs, and a cycle ends as soon as
// nothing that locks it is pending.
class CycleEndControllerClone : public controllers::CycleEndController {
 public:
  CycleEndControllerClone();
  ~CycleEndControllerClone() override;

  void initialize() override {}
  void gameStart() override {}
  void cycleStart(int /*mode*/) override {}
  bool cycleEnd(const std::string& /*reason*/) override { return true; }
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}
};

}  // namespace vantrel::game::cloneField
