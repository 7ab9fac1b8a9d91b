/*
 * CameraLevel puts its doubles into the injector in its constructor. start() then draws the board,
 * fills the shared CamerasDataSource, and asks the injector for the controller last. Anything the
 * controller should find at its start, such as another generator or special stones, has to be in
 * place before that. The doubles for goals and cycle end write to the one journal of the base
 * level, so a test can check the order of calls across them.
 */
#pragma once
// A camera controller of a tall level, built by the level's injector. The
// timeline records what is scheduled instead of playing it; the goals see a
// target wherever a red stone stands in the played window.
#include <cctype>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace cameratest {

using namespace vantrel::game;
using camera::CameraController;
using camera::CameraItem;
using CameraPtr = std::shared_ptr<CameraItem>;

// Walks back over the letters at the end of the mangled name. "21DeactivateFieldActionE" stops
// after the digits and gives "DeactivateFieldAction". The class name must consist of letters,
// because a digit or underscore in it would end the walk early.
inline std::string shortName(const std::type_info& type) {
  std::string name = type.name();
  // Mangled names end with the class name after its length digits.
  std::size_t i = name.size();
  while (i > 0 && std::isalpha(static_cast<unsigned char>(name[i - 1]))) --i;
  // Names inside a namespace are closed by an E, which the walk has taken for a letter; it is cut
  // off here.
  return name.substr(i, name.back() == 'E' ? name.size() - i - 1 : std::string::npos);
}

class RecordingTimeline : public timeline::GameTimeline {
 public:
  // Each call adds one entry to both lists, so scheduled[i] is the text for actions[i]. A delay of
  // 1.5 is written as "@1.500000" and a delay of 0 is left out.
  void addAction(ActionPtr action, float delay) override {
    std::string entry = shortName(typeid(*action));
    if (auto* lock = dynamic_cast<timeline::actions::view::DeactivateFieldAction*>(action.get()))
      entry += " " + lock->lockFlag();
    if (delay != 0) entry += " @" + std::to_string(delay);
    scheduled.push_back(entry);
    // The move comes last, because the text above is read from the action, which must not be null.
    actions.push_back(std::move(action));
  }
  bool cycleStarted() const override { return cycle; }
  std::vector<std::string> scheduled;
  std::vector<ActionPtr> actions;
  // A move cycle counts as running unless a test switches it off.
  bool cycle = true;
};

class RecordingCycleEnd : public controllers::CycleEndController {
 public:
  explicit RecordingCycleEnd(fieldtest::Journal& j) : journal(j) {}
  void cameraIsChanging() override { journal.push_back("cameraIsChanging"); }
  void cameraWasChanged() override { journal.push_back("cameraWasChanged"); }
  // Refers to the level's journal, which has to outlive this object.
  fieldtest::Journal& journal;
};

// A goal of type "collect" and stone kind name: complete when the counter of
// that type rose by its count since the snapshot; a stone of that kind can
// serve it.
class Goals : public LevelCompleteController {
 public:
  // The field comes as a reference to a pointer, because this object is made while the pointer is
  // still null. The later assignment in CameraLevel's constructor is seen through it.
  explicit Goals(fieldtest::Journal& j, GameField*& f) : journal(j), field(f) {}
  bool anyTargetVisible() override {
    // Just the stones of the active area are looked at, so the answer changes when the field is
    // moved to another camera.
    for (const auto& stone : field->table()->selectStones(nullptr, selector::SelectType::ACTIVE_FIELD, nullptr))
      if (stone->stoneType() == StoneType::RED) return true;
    return false;
  }
  void resetCheckers() override { journal.push_back("resetCheckers"); }
  bool checkRequirementComplete(requirements::LevelRequirement& goal, LevelCounter* diff, bool) override {
    // Without a difference to compare, the goal is not complete. A count of 2 needs a rise of at
    // least 2.
    return diff && diff->getValue(goal.type) >= goal.count;
  }
  bool isStoneGoalForCamera(requirements::LevelRequirement& goal, const GameStone& stone, LevelCounter*,
                            bool) override {
    // A goal without a stone kind is served by no stone.
    return goal.stone && std::string(stone.stoneType()->name()) == *goal.stone;
  }
  fieldtest::Journal& journal;
  GameField*& field;
};

// The type names the counter that completes the goal and the stone names the kind that can serve
// it; neither is derived from the other.
inline std::shared_ptr<requirements::LevelRequirement> goal(const std::string& type, int count,
                                                            const std::string& stone) {
  auto result = std::make_shared<requirements::LevelRequirement>();
  result->type = type;
  result->count = count;
  result->stone = stone;
  return result;
}

// Where new stones enter the board.
class SpawnPathfinder : public fieldtest::FakePathfinder {
 public:
  explicit SpawnPathfinder(fieldtest::Journal& j) : FakePathfinder(j) {}
  const CellList& getSpawnCells() override { return spawnCells; }
  // Empty unless a test fills it, and handed out by reference, so a later change is seen by the
  // next caller.
  CellList spawnCells;
};

struct CameraLevel : fieldtest::Level {
  CameraLevel() {
    auto& i = *injector;
    // The type is unmapped first so that the double replaces the base level's pathfinder; the same
    // is done for the goals below.
    i.unmap(inject::reflection::classOf<AbstractStonePathfinder>());
    fieldtest::mapValue<AbstractStonePathfinder>(i, spawns);
    // From here on Goals can reach the board through its reference.
    fieldRef = field.get();
    fieldtest::mapValue<GameField>(i, field);
    i.unmap(inject::reflection::classOf<LevelCompleteController>());
    fieldtest::mapValue<LevelCompleteController>(i, goals);
    fieldtest::mapValue<vantrel::FieldBuilderDO>(i, builderDO);
    fieldtest::mapValue<timeline::GameTimeline>(i, timeline);
    fieldtest::mapValue<controllers::CycleEndController>(i, cycleEnd);
    fieldtest::mapValue<controllers::ClimbController>(i, climb);
    i.map(inject::reflection::classOf<foundation::events::IEventDispatcher>())
        .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
    // The injector is handed over by address, so its own mapping does not become another owner
    // that would keep it alive.
    i.map(inject::reflection::classOf<mvc::framework::api::IInjector>())
        .toProvider(std::make_shared<mvc::framework::impl::ReferenceProvider>(&i));
    // The builder data and this level share one camera source, so what start() writes into it
    // later reaches the controller.
    builderDO->cameras = cameras;
  }

  // Draws the board, lists the cameras and builds the controller.
  std::shared_ptr<CameraController> start(std::initializer_list<std::string> rows, int activeWidth, int activeHeight,
                                          std::vector<CameraPtr> list, const std::string& mode = "default") {
    // The order matters: initialize() picks the starting camera from the board and the camera
    // list, so both are set before it.
    draw(rows, activeWidth, activeHeight);
    cameras->list = std::move(list);
    cameras->mode = mode;
    // Maps the controller in this level's injector, so a test with several boards makes a new
    // CameraLevel for each.
    injector->map<CameraController>().toSingleton<CameraController>();
    controller = injector->getInstance<CameraController>();
    controller->initialize();
    return controller;
  }
  // Needs start() first, since `controller` is null until then.
  int currentIndex() const { return controller->getCurrentCameraIndex(); }

  // The members below are made in this order and before the constructor's body, which can
  // therefore map them. fieldRef has to stand before goals, which binds a reference to it.
  std::shared_ptr<SpawnPathfinder> spawns = std::make_shared<SpawnPathfinder>(journal);
  GameField* fieldRef = nullptr;
  std::shared_ptr<Goals> goals = std::make_shared<Goals>(journal, fieldRef);
  std::shared_ptr<vantrel::FieldBuilderDO> builderDO = std::make_shared<vantrel::FieldBuilderDO>();
  std::shared_ptr<vantrel::dataSourcesObjs::CamerasDataSource> cameras =
      std::make_shared<vantrel::dataSourcesObjs::CamerasDataSource>();
  std::shared_ptr<RecordingTimeline> timeline = std::make_shared<RecordingTimeline>();
  std::shared_ptr<RecordingCycleEnd> cycleEnd = std::make_shared<RecordingCycleEnd>(journal);
  std::shared_ptr<controllers::ClimbController> climb = std::make_shared<controllers::ClimbController>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  // Set by start(); tests that build the controller themselves leave it empty.
  std::shared_ptr<CameraController> controller;
};

// Each call makes a new object. Tests compare cameras by pointer, so keep the list that was passed
// in.
inline CameraPtr cam(int x, int y) { return std::make_shared<CameraItem>(x, y); }

}  // namespace cameratest
