#pragma once
// What the spreading blockers' tests (ink, inkwells, sand, water) share: a
// timeline that notes what is filed on it, a boss that counts its damage,
// and one mechanic turn as a move's cycle runs it.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/ICycleStartController.h"
#include "vantrel/support/MechanicsLevel.h"

namespace spreadtest {

using namespace vantrel::game;

inline std::string shortName(const std::type_info& type) {
  std::string name = type.name();
  std::size_t end = name.size();
  if (end > 0 && name[end - 1] == 'E') --end;
  std::size_t begin = end;
  while (begin > 0 && std::isalpha(static_cast<unsigned char>(name[begin - 1]))) --begin;
  return name.substr(begin, end - begin);
}

// Notes the class and delay of every action filed, then files it.
class RecordingTimeline : public timeline::GameTimeline {
 public:
  struct Entry {
    std::string name;
    float delay;
    ActionPtr action;
  };
  void addAction(ActionPtr action, float delay) override {
    if (action) filed.push_back({shortName(typeid(*action)), delay, action});
    GameTimeline::addAction(std::move(action), delay);
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Entry& e : filed) n += e.name == name ? 1 : 0;
    return n;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> found;
    for (const Entry& e : filed)
      if (auto a = std::dynamic_pointer_cast<T>(e.action)) found.push_back(a);
    return found;
  }
  std::vector<Entry> filed;
};

// A boss-fight level's boss: counts the damage it is asked to work out.
class Boss : public core::controllers::bossFight::BossFightController {
 public:
  bool isBossLevel() const override { return true; }
  const GoalList& active() const override { return goals; }
  std::shared_ptr<LevelCounter> bossCounter() const override { return counter; }
  requirements::LevelRequirement* boss() const override { return bossGoal.get(); }
  void updateDamage() override { ++damageUpdates; }

  int damageUpdates = 0;
  GoalList goals;
  std::shared_ptr<requirements::LevelRequirement> bossGoal =
      std::make_shared<requirements::LevelRequirement>(foundation::Value::map({{"type", "boss_fight"}, {"count", 100}}));
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
};

// Maps the recording timeline and, when asked, the boss.
inline void mapSpreading(inject::Injector& injector, bool boss) {
  injector.map<timeline::GameTimeline>().toSingleton<RecordingTimeline>();
  if (boss) injector.map<core::controllers::bossFight::BossFightController>().toSingleton<Boss>();
}

// One turn of a cycle mechanic at the end of a move of the given cycle mode;
// "idle" when it did not take part.
template <class Mechanic>
std::string turn(Mechanic& mechanic, int mode = 0, const std::string& reason = "CASCADE_END") {
  if (!mechanic.doExecuteCycleStart(mode, 0)) return "idle";
  mechanic.executeCycleStartMechanic();
  return mechanic.doExecuteCycleEnd(reason, 0) ? mechanic.executeCycleEndMechanic() : "idle";
}

inline const bool spreadingRegistered = [] {
  inject::reflection::ClassBuilder<RecordingTimeline>("test.spreading.RecordingTimeline",
                                                      "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
      .ctor<>();
  inject::reflection::ClassBuilder<Boss>("test.spreading.Boss",
                                         "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController",
                                         nullptr)
      .ctor<>();
  return true;
}();

}  // namespace spreadtest
