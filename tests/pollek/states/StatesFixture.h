// What the title's state tests share: the application's layers on a
// headless display list, the stage size, the tween clock, and the states a
// switch is made between.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MapState.h"

namespace statestest {

// A clip that records what it is asked to play and finishes when told.
class FakeClip : public vantrel::loader::RigAnimationClip {
 public:
  void gotoAndPlay(const std::string& name, int playTimes, CompleteCallback onComplete) override {
    played.push_back(name);
    (void)playTimes;
    pending = std::move(onComplete);
  }
  void finish() {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<std::string> played;
  CompleteCallback pending;
};

// The map of one location record, as the factory would hand it.
class TestMap : public vantrel::state::MapState {
 public:
  void group(const foundation::Value& location) {
    _repository = vantrel::domain::M3Repository::getInstance();
    _locationsData = {vantrel::domain::LocationData::fromMap(location)};
  }
  void showUI() override { ++uiShown; }
  // The switch's own part of a visit; the map's content is not needed here.
  void initialize() override { _initialized = true; }
  foundation::geom::Rectangle stateBounds() const override { return {0, 0, 1280, 2000}; }
  int uiShown = 0;
};

// The granny room is known by its name until its own state exists.
class GrannyRoom : public vantrel::state::GameState {
 public:
  std::string stateName() const override { return vantrel::state::M3StatesList::GRANNY_STATE; }
};

class OtherState : public vantrel::state::GameState {
 public:
  std::string stateName() const override { return "other_state"; }
};

inline foundation::Value location(int id, const char* transition = "none", bool bonus = false) {
  return foundation::Value::map({{"location", id},
                                 {"levelBegin", 10 * id - 9},
                                 {"levelEnd", 10 * id},
                                 {"exist", true},
                                 {"isBonus", bonus},
                                 {"transition", transition}});
}

inline std::shared_ptr<TestMap> map(int id, const char* transition = "none", bool bonus = false) {
  auto state = std::make_shared<TestMap>();
  state->group(location(id, transition, bonus));
  return state;
}

// The granny room after a speech of that location; -1: no speech, -2: no data.
inline std::shared_ptr<GrannyRoom> granny(int speechLocation) {
  auto state = std::make_shared<GrannyRoom>();
  if (speechLocation == -2) return state;
  auto data = std::make_shared<vantrel::state::GameStateData>();
  if (speechLocation >= 0) data->speakData = std::make_shared<vantrel::domain::SpeakData>(speechLocation);
  state->setData(data);
  return state;
}

struct StatesTest : ::testing::Test {
  displaytest::LumenScene scene;
  lumen::animation::Juggler juggler;
  vantrel::app::Repository* repository = nullptr;
  std::shared_ptr<vantrel::app::M3ApplicationLayers> layers;

  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    vantrel::domain::M3Repository::getInstance();
    repository = vantrel::app::Repository::getInstance();
    repository->setStage(scene.lumen->stage());
    stage(1280, 720);
    layers = vantrel::app::M3ApplicationLayers::getShared();
    if (!layers->parent()) scene.root->addChild(layers);
  }
  void TearDown() override {
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    if (layers) layers->removeFromParent();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  void stage(int width, int height) {
    repository->stageWidth(width);
    repository->stageHeight(height);
    repository->isPortrait(width < height);
  }
  // A new stage size, as the resizer announces it.
  void resize(int width, int height) {
    stage(width, height);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
  }
  void step(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }
};

}  // namespace statestest
