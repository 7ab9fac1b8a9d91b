// A visit to the granny room as the title plays it ("--granny-road"): the
// map of a location the player has just completed (the next one opened),
// its location-complete dialog closed, the room behind the clouds, and on to
// the next map behind the curtain the title's state manager picks for it.
// In the console mode the map instead asks for the room with the speech of
// the completed location, as the debug console's granny command does. Each
// state, loading view, curtain animation and vehicle is printed as it comes,
// so that a run can be checked by its order alone.
#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "foundation/Value.h"
#include "pollek/states/PollekGrannyState.h"
#include "pollek/states/PollekMapState.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekCloudsLoadView.h"
#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"
#include "pollek/states/loadViews/PollekTranslationAnimation.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadViews/FirstLoadView.h"

namespace m3start {

class GrannyRoadScript {
 public:
  // Frames the first map is shown before its location-complete dialog closes.
  static constexpr long MAP_FRAMES = 30;
  // Frames the second map is shown after its curtain opened; then the run ends.
  static constexpr long END_FRAMES = 30;

  // The frame this many frames after the vehicle appeared is the shot: a
  // second in, half way across, in the gap of the parted clouds.
  static constexpr long VEHICLE_SHOT = 60;

  // "FROM" or "FROM:console".
  static bool parse(const std::string& text, int& from, bool& console) {
    const auto colon = text.find(':');
    const std::string id = text.substr(0, colon);
    if (id.empty() || id.size() > 5 || id.find_first_not_of("0123456789") != std::string::npos) return false;
    if (colon != std::string::npos && text.substr(colon + 1) != "console") return false;
    from = std::stoi(id);
    console = colon != std::string::npos;
    return from >= 1;
  }

  GrannyRoadScript(int from, bool console) : _from(from), _console(console) {}

  void step(long drawn, std::ostream& out) {
    auto* repository = vantrel::app::Repository::getInstance();
    auto* manager = repository ? repository->stateManager() : nullptr;
    if (!manager || !repository->gameStarted()) return;
    watch(drawn, *manager, out);
    if (!_requested && manager->isStateStarted() && manager->currentState()) {
      _requested = true;
      openFirstMap(*manager, out);
    }
    if (_firstMapAt >= 0 && drawn == _firstMapAt + MAP_FRAMES)
      if (auto* map = dynamic_cast<vantrel::state::MapState*>(manager->currentState().get())) {
        if (_console) {
          askForTheRoom(*map, out);
        } else {
          out << "road: location complete dialog closed\n";
          map->locationCompleteDialogCloseCallback();
        }
      }
  }

  // Before frame `drawn`: whether to read it back.
  bool capture(long drawn) const { return _vehicleAt >= 0 && drawn == _vehicleAt + VEHICLE_SHOT; }
  // After it is drawn: whether it is the shot.
  bool shotDue(long drawn, std::ostream& out) {
    if (!capture(drawn) || _takenAt >= 0) return false;
    _takenAt = drawn;
    out << "road: vehicle shot\n";
    return true;
  }
  bool done(long drawn) const { return _over || (_secondMapAt >= 0 && drawn >= _secondMapAt + END_FRAMES); }

 private:
  // The main location after `id` that the configuration has, else 0.
  static int nextLocation(int id) {
    int next = 0;
    for (const auto& [key, record] : vantrel::location::LocationManager::getAllLocationData())
      if (record && !record->isBonus() && record->exist() && record->location > id &&
          (next == 0 || record->location < next))
        next = record->location;
    return next;
  }

  // A player who has won every level of the location (one star each) and
  // opened the next, on the map of the location.
  void openFirstMap(vantrel::state::StateManager& manager, std::ostream& out) {
    using vantrel::location::LocationManager;
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    const auto from = LocationManager::isLocationExist(_from) ? LocationManager::getLocationById(_from) : nullptr;
    _to = nextLocation(_from);
    if (!user || !from || _to == 0) {
      out << "road: no location " << _from << " with one after it\n";
      _over = true;
      return;
    }
    // The room ends where the title's map goes after a completed location.
    if (!pollek::states::PollekGrannyState::openNextMapHandler)
      pollek::states::PollekGrannyState::openNextMapHandler = &pollek::states::PollekMapState::openNextMap;
    foundation::Value levels = foundation::Value::array();
    for (int level = from->levelBegin; level <= from->levelEnd + 1; ++level) {
      const bool won = level <= from->levelEnd;
      levels.asArray().push_back(foundation::Value::map({{"level", foundation::Value(level)},
                                                         {"star", foundation::Value(won ? 1 : 0)},
                                                         {"completed", foundation::Value(won ? 1 : 0)},
                                                         {"attempts", foundation::Value(won ? 1 : 0)}}));
    }
    user->parseLevels(levels);
    foundation::Value locations = foundation::Value::array();
    locations.asArray().push_back(foundation::Value::map(
        {{"location", foundation::Value(_from)}, {"opened", foundation::Value(true)}, {"completed", foundation::Value(true)}}));
    locations.asArray().push_back(
        foundation::Value::map({{"location", foundation::Value(_to)}, {"opened", foundation::Value(true)}}));
    user->parseLocation(locations);
    const auto to = LocationManager::getLocationById(_to);
    const auto* transition = to ? to->transition() : nullptr;
    out << "road: location " << _to << " transition " << (transition ? transition->name : std::string("none")) << "\n";
    auto data = std::make_shared<vantrel::state::GameStateData>();
    data->location = from;
    manager.manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
  }

  // The room asked for from the map with the speech of the completed location.
  void askForTheRoom(vantrel::state::MapState& map, std::ostream& out) {
    auto data = std::make_shared<vantrel::state::GameStateData>();
    auto* config = vantrel::domain::M3Repository::getInstance()->gameConfig();
    if (config && config->speakConfig())
      for (const auto& speech : config->speakConfig()->listData)
        if (speech && speech->location == _from && !data->speakData) data->speakData = speech;
    out << "road: room asked for with the speech of location " << (data->speakData ? _from : 0) << "\n";
    vantrel::state::StateEvent event(vantrel::state::StateEvent::REQUEST_STATE, pollek::states::PollekGrannyState::NAME,
                                     data);
    map.dispatchEvent(event);
  }

  static std::string viewName(vantrel::state::loadViews::ILoadView* view) {
    using namespace pollek::states::loadViews;
    if (auto* vehicle = dynamic_cast<PollekCloudsTransitionLoadView*>(view))
      return std::string("PollekCloudsTransitionLoadView ") +
             (vehicle->transition() ? vehicle->transition()->name : std::string("none"));
    if (dynamic_cast<PollekCloudsLoadView*>(view)) return "PollekCloudsLoadView";
    if (dynamic_cast<PollekMap2LevelLoadView*>(view)) return "PollekMap2LevelLoadView";
    if (dynamic_cast<vantrel::state::loadViews::FirstLoadView*>(view)) return "FirstLoadView";
    return "other";
  }

  // Which library made the vehicle: the one that holds its armature first.
  static std::string vehicleLibrary(const std::string& armature) {
    using pollek::states::loadViews::PollekTranslationAnimation;
    for (const char* name : {PollekTranslationAnimation::LIBRARY, PollekTranslationAnimation::FALLBACK_LIBRARY}) {
      auto library = vantrel::loader::AssetManager::getByName(name);
      if (library && library->createRigAnimationClip(armature)) return name;
    }
    return "none";
  }

  void watch(long drawn, vantrel::state::StateManager& manager, std::ostream& out) {
    auto* loader = manager.stateLoader();
    auto* view = loader ? loader->view() : nullptr;
    if (view && view != _view) out << "road: view " << viewName(view) << "\n";
    _view = view;
    auto* current = manager.currentState().get();
    if (current && manager.isStateStarted() && current != _state) {
      _state = current;
      out << "road: state " << current->stateName();
      if (dynamic_cast<pollek::states::PollekGrannyState*>(current)) {
        const auto& data = current->data();
        out << " speech " << (data && data->speakData ? std::to_string(data->speakData->location) : std::string("none"));
      }
      if (auto* map = dynamic_cast<vantrel::state::MapState*>(current)) {
        const auto location = map->location();
        const int id = location ? location->location : 0;
        out << " location " << id;
        if (_firstMapAt < 0) {
          _firstMapAt = drawn;
        } else {
          _secondMapAt = drawn;
          if (map->comingSoonScheduled()) out << " (coming soon)";
        }
      }
      out << "\n";
    }
    auto* curtain = dynamic_cast<pollek::states::loadViews::PollekCloudsAnimation*>(
        vantrel::state::loadViews::BaseStateLoadViewAnimation::instance());
    if (curtain && curtain->back()) {
      const std::string& played = curtain->back()->lastAnimationPlayed();
      if (played != _curtainPlayed && !played.empty()) out << "road: curtain " << played << "\n";
      _curtainPlayed = played;
    }
    auto* vehicleView = dynamic_cast<pollek::states::loadViews::PollekCloudsTransitionLoadView*>(view);
    auto* vehicle = vehicleView ? vehicleView->translation() : nullptr;
    if (vehicle && vehicle->clip() && _vehicleAt < 0) {
      _vehicleAt = drawn;
      const std::string name = vehicle->clip()->lastAnimationPlayed();
      out << "road: vehicle " << name << " from " << vehicleLibrary(name) << "\n";
    }
  }

  int _from = 1;
  bool _console = false;
  int _to = 0;
  bool _over = false;
  bool _requested = false;
  long _firstMapAt = -1;
  long _secondMapAt = -1;
  long _vehicleAt = -1;
  long _takenAt = -1;
  vantrel::state::loadViews::ILoadView* _view = nullptr;
  vantrel::state::GameState* _state = nullptr;
  std::string _curtainPlayed;
};

}  // namespace m3start
