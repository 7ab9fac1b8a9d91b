#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/fuuu/IFuuu.h"

namespace vantrel::game {
class GameField;
class LevelCounter;
namespace controllers {
class PosterController;
}
}  // namespace vantrel::game

namespace vantrel::game::fuuu {

// Whether a lost level was a near miss: every goal with a check had only a
// little left (on a boss fight level the boss check alone decides), and what
// was left of each near goal. Answers are read from the live board and
// counters at each call.
class FuuuChecker : public foundation::Object, public IFuuu {
 public:
  using RequirementPtr = std::shared_ptr<requirements::LevelRequirement>;
  using RequirementList = std::vector<RequirementPtr>;
  using LeftList = std::vector<std::shared_ptr<FuuuLeftData>>;

  FuuuChecker(RequirementList requirements, GameField* field);
  ~FuuuChecker() override;

  // Builds one check per goal kind, run after injection.
  virtual void initialise();
  bool isFuuu() override;
  // What is left of each near goal; built anew on every call.
  virtual LeftList fuuuList();
  std::shared_ptr<FuuuLeftData> left() override { return nullptr; }
  void add(RequirementPtr) override {}

  const std::vector<std::shared_ptr<IFuuu>>& checkers() const { return _checkers; }
  bool bossFightMode() const { return _bossFightMode; }

 private:
  INJECT_DECLARE();

  std::shared_ptr<LevelCounter> _counter;
  std::shared_ptr<controllers::PosterController> _posterController;
  GameField* _field;
  RequirementList _requirements;
  std::vector<std::shared_ptr<IFuuu>> _checkers;
  bool _bossFightMode = false;
};

}  // namespace vantrel::game::fuuu
