// The title's own loading views in the demo title ("--title-views"): its
// state manager picks the clouds curtain, the vehicle transitions and the
// map-to-level slide in place of the demo curtain.
#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/misc/GlobalRandom.h"
#include "pollek/states/PollekStateManager.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/UltimateStateLoader.h"

namespace m3start {

inline bool& titleViews() {
  static bool on = false;
  return on;
}

// The title's curtain, closed over the screen.
inline bool titleCurtainClosed() {
  auto* curtain = dynamic_cast<pollek::states::loadViews::PollekCloudsAnimation*>(
      vantrel::state::loadViews::BaseStateLoadViewAnimation::instance());
  return curtain && curtain->closed();
}

// The map-to-level slide while a switch shows it.
inline pollek::states::loadViews::PollekMap2LevelLoadView* titleSlide() {
  auto* repository = vantrel::app::Repository::getInstance();
  auto* manager = repository ? repository->stateManager() : nullptr;
  auto* loader = manager ? manager->stateLoader() : nullptr;
  return loader ? dynamic_cast<pollek::states::loadViews::PollekMap2LevelLoadView*>(loader->view()) : nullptr;
}

// "--title-views curtain": 10 frames after the first state started it is
// asked for again, and the first frame drawn with the title's curtain closed
// is the shot. "--title-views slide": the map is opened then, 20 frames after
// it started level 1, and the shot is the frame `slideFrames` frames into the
// map-to-level slide. The run ends once the shot is saved and the switch done.
class TitleViewsRun {
 public:
  TitleViewsRun(std::string mode, long slideFrames) : _slide(mode == "slide"), _slideFrames(slideFrames) {}
  static constexpr std::uint32_t SEED = 20261231;
  static bool validMode(const std::string& mode) { return mode == "curtain" || mode == "slide"; }

  void step(long drawn, std::ostream& out) {
    auto* repository = vantrel::app::Repository::getInstance();
    auto* manager = repository ? repository->stateManager() : nullptr;
    if (!manager) return;
    if (_startedAt < 0 && repository->gameStarted()) _startedAt = drawn;
    if (_startedAt < 0) return;
    if (drawn == _startedAt + 10) {
      if (!_slide && manager->currentState()) {
        manager->manualStateRequest(manager->currentState()->stateName());
      } else if (_slide) {
        auto data = std::make_shared<vantrel::state::GameStateData>();
        data->location = vantrel::location::LocationManager::getLocationById(1);
        manager->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
      }
    }
    if (!_slide) return;
    auto* current = manager->currentState().get();
    if (_mapAt < 0 && current && current->stateName() == vantrel::state::M3StatesList::MAP_STATE &&
        manager->isStateStarted())
      _mapAt = drawn;
    if (_mapAt >= 0 && drawn == _mapAt + 20) {
      vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl1");
      // The same board in every run, so that two back-ends draw one picture.
      vantrel::misc::GlobalRandom::instance().seed(SEED);
      manager->manualStateRequest(vantrel::state::M3StatesList::LEVEL_STATE);
    }
    if (_slideFrom < 0 && titleSlide() && titleSlide()->sliding()) {
      _slideFrom = drawn;
      out << "slide started\n";
    }
  }
  // Before frame `drawn`: whether to read it back.
  bool capture(long drawn) const {
    if (_takenAt >= 0) return false;
    return _slide ? _slideFrom >= 0 && drawn == _slideFrom + _slideFrames : true;
  }
  // After it is drawn: whether it is the shot.
  bool shotDue(long drawn, std::ostream& out) {
    if (!capture(drawn) || (!_slide && !titleCurtainClosed())) return false;
    _takenAt = drawn;
    if (_slide) {
      auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
      if (layers) out << "slide at shot: level y " << layers->fieldLayer->y() << ", map y " << layers->mapLayer->y() << "\n";
    } else {
      out << "curtain closed\n";
    }
    return true;
  }
  bool done(long drawn) const {
    if (_takenAt < 0 || drawn < _takenAt + 2) return false;
    auto* repository = vantrel::app::Repository::getInstance();
    auto* manager = repository ? repository->stateManager() : nullptr;
    return !manager || manager->isStateStarted();
  }

 private:
  bool _slide = false;
  long _slideFrames = 0;
  long _startedAt = -1;
  long _mapAt = -1;
  long _slideFrom = -1;
  long _takenAt = -1;
};

}  // namespace m3start
