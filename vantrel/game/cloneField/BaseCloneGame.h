#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace admin::unitTest {
class FieldBuilderUnitTest;
}
namespace foundation::events {
class Event;
class EventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::domain {
class BehaviorData;
}
namespace vantrel::game {
class CombinationFinder;
class GameField;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::game::unitTest::behaviorPatterns {
class HintsManager;
}

namespace vantrel::game::cloneField {

// A level built headless in an injector of its own under the level's: the
// board model without graphics, view actions, falls or mechanics, and a
// private event bus, so nothing it does reaches the level.
class BaseCloneGame : public foundation::Object {
 public:
  using WeightList = std::vector<std::shared_ptr<domain::BehaviorData>>;
  using RequirementList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  // `parent` is the level's injector; `source` what the level's board was
  // built from.
  BaseCloneGame(inject::Injector* parent, std::shared_ptr<admin::unitTest::FieldBuilderUnitTest> fieldBuilder);
  ~BaseCloneGame() override;

  virtual void startTest(int gameId, const FieldBuilderDO* source, WeightList weight, int loseStreak,
                         bool ckQueue, bool prioritySelect);
  virtual void initMvc();
  virtual void initConfiguration();
  virtual void initField();
  virtual void fallingStart() {}
  virtual void onCascade(foundation::events::Event& event);
  virtual void onCombinationFound(foundation::events::Event& event);
  virtual void onLevelComplete(foundation::events::Event& event);
  virtual void onLevelFail(foundation::events::Event& event);
  virtual std::shared_ptr<FieldBuilderDO> prepareBuilderDO();
  // Removes the listeners, disposes the board and tears the copy's injector
  // down. Safe to call twice.
  virtual void stop();
  virtual void updateRequirements(const RequirementList& requirements);

  GameField* field() const { return _field.get(); }
  LevelCounter* counter() const { return _counter.get(); }
  const std::shared_ptr<inject::Injector>& injector() const { return _injector; }
  foundation::events::EventDispatcher* dispatcher() const { return _ed.get(); }
  int levelEnd() const { return _levelEnd; }

 protected:
  unitTest::behaviorPatterns::HintsManager* _hintsManager = nullptr;
  // What the level's board was built from; the level owns it.
  const FieldBuilderDO* _dataSources = nullptr;
  int _gameId = 0;
  WeightList _weight;
  bool _ckQueue = true;
  bool _prioritySelect = true;
  int _loseStreak = 0;
  inject::Injector* _context = nullptr;
  std::shared_ptr<foundation::events::EventDispatcher> _ed;
  std::shared_ptr<GameField> _field;
  std::shared_ptr<timeline::GameTimeline> _timeline;
  std::shared_ptr<CombinationFinder> _comFinder;
  std::shared_ptr<LevelCounter> _counter;
  std::shared_ptr<inject::Injector> _injector;
  int _levelEnd = 0;
  std::shared_ptr<admin::unitTest::FieldBuilderUnitTest> _fieldBuilder;
  std::shared_ptr<FieldBuilderDO> _builderDO;
  bool _listening = false;
  bool _stopped = false;
};

}  // namespace vantrel::game::cloneField
