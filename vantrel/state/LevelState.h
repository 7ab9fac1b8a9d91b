#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/GameState.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace mvc::framework::api {
class IContext;
}
namespace vantrel {
class DataSources;
class FieldBuilder;
class FieldBuilderDO;
struct LevelWiring;
}  // namespace vantrel
namespace vantrel::configurations {
class IGameConstants;
}
namespace vantrel::domain {
class LocationData;
class UserLevel;
}  // namespace vantrel::domain
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::game {
class GameContextConfig;
class GameField;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::location {
class LevelsManager;
}
namespace vantrel::loader {
class CoreLoader;
class CoreLoaderBase;
}
namespace vantrel::net {
class MethodQueueNode;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::state {

// The state of one level: loads it, builds its child context with the
// board model and view, opens it, turns its end into dialogs and tears it
// all down when it is replaced. Made anew for every request.
class LevelState : public GameState {
 public:
  static constexpr int OPEN_NEXT_MAX_LEVEL = 7;
  // What a refused level tells the player on the way back to the map.
  static constexpr const char* LEVEL_REFUSED_TITLE = "level_refused_title";
  static constexpr const char* LEVEL_REFUSED_MESSAGE = "level_refused_message";

  LevelState();
  // A level built elsewhere (headless runs, tests): its number and injector.
  LevelState(std::int32_t level, std::shared_ptr<inject::Injector> injector);
  ~LevelState() override;

  // --- GameState ---
  std::string stateName() const override;
  foundation::geom::Rectangle stateBounds() const override;
  void initialize() override;
  lumen::display::DisplayObjectContainer* container() const override;
  bool needLoadServerData() override { return true; }
  void loadServerData() override;
  bool needLoad() override { return true; }
  void createLoadTasks(UltimateStateLoader& loader) override;
  std::shared_ptr<loader::CoreResourceLoader> load() override;
  void start() override;
  void stop() override;
  using GameState::active;
  void active(bool value) override;
  bool onEscapeButtonClicked() override;
  void lockStateAssets() override;
  void unlockStateAssets() override;
  void addStateInformationForAnalytics(foundation::Value& params) override;

  // --- in slot order ---
  virtual std::vector<std::string> getListToLoad();
  virtual int secondsFromStart();
  virtual void onLevelPreviewFinish(foundation::events::Event& event);
  virtual void onCloseGameGoal();
  virtual void dialogsOnStartClosed() {}
  virtual void previewLevel();
  virtual void initBack();
  virtual void playMusicAtTheBeginningState();
  virtual void setLevel(const std::string& name);
  virtual void onLevelsLibComplete();
  virtual void onLevelBeginNetworkErrorRetry(const std::shared_ptr<net::MethodQueueNode>& node);
  virtual void onLevelBeginNetworkErrorCancel(const std::shared_ptr<net::MethodQueueNode>& node);
  virtual void levelBeginResponse(const foundation::Value& reply);
  virtual void onLevelLoaded();
  virtual void initField();
  virtual void initLevelDependedUI();
  virtual std::shared_ptr<FieldBuilderDO> prepareBuilderDO(const domain::UserLevel* userLevel);
  virtual void createFacade();
  virtual void createLoseWindow(int status);
  virtual void clearGameField();
  virtual void updateRequirements(const std::vector<std::shared_ptr<game::requirements::LevelRequirement>>& goals,
                                  game::LevelCounter* counter);
  virtual void openPauseWindow();
  virtual void resume();
  virtual void pause();
  virtual void onLevelComplete(foundation::events::Event& event);
  virtual void onScoresChange(foundation::events::Event& event);
  virtual void onPlayerMoveEnd(foundation::events::Event& event);
  virtual void onBonusCleanCycleEnd(foundation::events::Event& event);
  virtual void onExplosion(foundation::events::Event& event);
  virtual void onLevelFail(foundation::events::Event& event);
  virtual void onCloseClick(foundation::events::Event& event);
  virtual void onShuffle(foundation::events::Event& event);
  virtual void showLooseDialog(foundation::events::Event& event);
  virtual void finishState();
  virtual void checkScenario();
  virtual void openNextLevel();
  virtual bool needOpenNextLevel();
  virtual void replayState();
  virtual void tutorialFinish() {}
  virtual std::int32_t getLevel() const { return _level; }
  virtual game::LevelCounter* getCounter() const { return _counter; }
  virtual graphics::FieldWrapper* getGameField() const { return _fieldWrapper.get(); }
  // The board screen while the level exists; none when the level has none.
  virtual ui::field::interfaces::IGameFieldUI* getUI() const { return _ui; }
  virtual std::shared_ptr<domain::UserLevel> currentUserLevel() const;
  // The level's injector while its context exists, else none.
  virtual inject::Injector* injector() const;
  virtual const std::shared_ptr<DataSources>& dataSources() const { return _dataSources; }
  virtual game::timeline::GameTimeline* timeline() const { return _timeline; }
  virtual std::string getStartDialogName() const;
  virtual std::string getWinDialogName() const;
  virtual std::string getLifeLoseDialogName() const;
  virtual void disableGameLoose();

  // The level's end as the server hears it, sent as soon as the level is won
  // (its local answer saves the win at once); the win dialog shows the reply.
  // Once per level; the score and stars are those of the win.
  virtual void sendLevelEnd(int score, int star);
  bool levelEndSent() const { return _levelEndSent; }
  // The reply to that call: now when it has come, else when it comes.
  void whenLevelEnded(std::function<void(const foundation::Value&)> callback);
  bool levelEndAnswered() const { return _levelEndAnswered; }
  // The application's shared dispatcher the level's commands listen on;
  // none before the level is built.
  foundation::events::IEventDispatcher* eventDispatcher() const { return _ed.get(); }

  // What the title maps into each level's injector before the board is
  // built (its finder, collector, generator...): the engine's own classes here.
  virtual LevelWiring levelWiring() const;
  // A level that cannot be played (refused file, no balance block, an
  // error reply): logged, the player told, and back to the map. The load
  // under way is left for the map's.
  virtual void refuseLevel(const std::string& reason);

  void dataSources(std::shared_ptr<DataSources> value) { _dataSources = std::move(value); }
  // What a headless run sets when the level has been built.
  void initialized(bool value) { _initialized = value; }
  using GameState::initialized;
  const std::shared_ptr<FieldBuilderDO>& builderDO() const { return _builderDO; }
  // The board model while the level is built.
  const std::shared_ptr<game::GameField>& field() const { return _field; }
  // The reason the last level was refused; empty when none was.
  const std::string& refusal() const { return _refusal; }
  // The star result the last win dialog was opened with.
  int lastStar() const { return _lastStar; }

  static void resetPreviousStateBounds();
  // A level that names no drop arrow would never refill: the top cell of
  // each column gets a regular one, as the level editor gives a new level.
  static void addDropArrows(DataSources& level);

 protected:
  enum class Mode { Normal, Hard, Boss };
  Mode mode() const;
  std::string backgroundAsset() const;
  std::shared_ptr<domain::LocationData> levelLocation() const;
  // Requests the map at the level's location; `reload` for the reload route.
  void requestMap(bool reload);
  int goldThreshold() const;
  int scores() const;
  // The stars the score earns.
  int winStar() const;
  // Sends the level's end for the win, once.
  void reportWin();
  // The match-3 catalogue, when the injected one is one.
  loader::CoreLoader* coreLoader() const;
  std::shared_ptr<game::fuuu::FuuuChecker> fuuuChecker() const;
  std::vector<std::shared_ptr<foundation::Object>> goalRefs() const;
  // Server time now, in milliseconds; 0 before the clock is synchronised.
  static double nowMs();

  // Injected.
  std::shared_ptr<mvc::framework::api::IContext> _context;
  std::shared_ptr<configurations::IGameConstants> _constants;
  std::shared_ptr<loader::CoreLoaderBase> _coreLoader;
  std::shared_ptr<location::LevelsManager> _levelsManager;

  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<inject::Injector> _gameInjector;
  std::unique_ptr<FieldBuilder> _fieldBuilder;
  std::shared_ptr<graphics::FieldWrapper> _fieldWrapper;
  std::shared_ptr<game::GameField> _field;
  game::LevelCounter* _counter = nullptr;
  std::int32_t _level = 0;
  std::shared_ptr<DataSources> _dataSources;
  std::shared_ptr<DataSources> _dataSourcesToUnlock;
  std::shared_ptr<game::GameContextConfig> _gameConfig;
  std::shared_ptr<FieldBuilderDO> _builderDO;
  game::timeline::GameTimeline* _timeline = nullptr;
  double _startTime = 0;
  std::string _refusal;
  int _lastStar = 0;
  // The board screen the level's injector maps, and its owner.
  std::shared_ptr<foundation::Object> _uiObject;
  ui::field::interfaces::IGameFieldUI* _ui = nullptr;

 private:
  // Takes the board screen the level's injector maps, once.
  void bindUI();
  void clearUI();
  void listenFacade(bool on);
  void onLoaderComplete(foundation::events::Event& event);
  void createLoseWindowLater(int status);

  bool _facadeListening = false;
  bool _closeClickListening = false;
  bool _loaderListening = false;
  bool _levelFailListening = false;
  // The status of the pending lose window.
  int _loseStatus = 0;
  // The level's end sent on the win, its reply and who waits for it.
  void onLevelEndReply(const foundation::Value& reply);
  bool _levelEndSent = false;
  bool _levelEndAnswered = false;
  foundation::Value _levelEndReply;
  std::vector<std::function<void(const foundation::Value&)>> _levelEndWaiters;

  INJECT_DECLARE();
};

}  // namespace vantrel::state
