#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace vantrel::domain {
class EaseData;
}
namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::stoneGenerators {
class StoneGenerator;
}
namespace vantrel::game::unitTest::behaviorPatterns {
class BossAIHintManager;
}

namespace vantrel::game::controllers {

// Applies the level's ease entry when the board is generated and after
// every cascade of play, once its start move has come.
class EaseController : public foundation::Object, public timeline::ICycleEndController {
 public:
  EaseController();
  ~EaseController() override;

  // Takes the stone generator's ease entry and applies it.
  virtual void initialize();
  virtual void updateEase(bool immediately);

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  bool canExecute() const { return _canExecute; }

 private:
  INJECT_DECLARE();

  stoneGenerators::StoneGenerator* _stoneGenerator = nullptr;
  unitTest::behaviorPatterns::BossAIHintManager* _bossAIHintManager = nullptr;
  LevelCounter* _counter = nullptr;
  bool _canExecute = false;
  std::shared_ptr<domain::EaseData> _ease;
};

}  // namespace vantrel::game::controllers
