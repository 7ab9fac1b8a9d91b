#pragma once
#include <functional>
#include <memory>
#include <string>

#include "vantrel/state/GameState.h"

namespace vantrel::loader {
class CoreLoader;
}
namespace pollek::grannyRoom {
class GrannyStageContainerBase;
class GrannyStageUIBase;
}  // namespace pollek::grannyRoom

namespace pollek::states {

// The granny room between map locations and before the first level: loads
// the room and the dishes, plays the scene and goes on to the next map.
class PollekGrannyState : public vantrel::state::GameState {
 public:
  INJECT_DECLARE();
  static constexpr const char* NAME = "granny_state";
  static constexpr const char* BUNDLE = "lumenLibs/grannyRoom.zip";

  PollekGrannyState();
  ~PollekGrannyState() override;

  void initilizeLoad() override;
  std::string stateName() const override { return NAME; }
  void initialize() override;
  lumen::display::DisplayObjectContainer* container() const override;
  bool needLoad() override { return true; }
  std::shared_ptr<vantrel::loader::CoreResourceLoader> load() override;
  void stop() override;
  void lockStateAssets() override;
  void unlockStateAssets() override;
  virtual bool isStartComix() const;
  virtual bool isTenLevel() const;
  virtual std::string getTrackerName() const;
  virtual void initUI();
  virtual void finishPlay();
  virtual void onSkip();

  // Goes on from the room; the title's map state connects its own
  // `openNextMap` here. Without one the room asks for the next map itself.
  static inline std::function<void()> openNextMapHandler;

  grannyRoom::GrannyStageContainerBase* grannyContainer() const { return _grannyContainer.get(); }
  grannyRoom::GrannyStageUIBase* grannyUI() const { return _grannyUI.get(); }
  bool finished() const { return _finished; }

  std::shared_ptr<vantrel::loader::CoreLoader> _coreLoader;

 protected:
  virtual void openNextMap();
  // State data without speech: nothing to play.
  bool hasNoScene() const;

  std::shared_ptr<grannyRoom::GrannyStageContainerBase> _grannyContainer;
  std::shared_ptr<grannyRoom::GrannyStageUIBase> _grannyUI;
  bool _finished = false;
};

}  // namespace pollek::states
