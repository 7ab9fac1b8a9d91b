#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/net/Method.h"

namespace vantrel::game::timeline {
class ActionsFactory;
}
namespace vantrel::ui::field::interfaces {
class IBoostersPanel;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::analytics {
class AmplitudeLevelStatistic;
}

namespace vantrel::booster {

class IBoosterHandler;

// The level's booster controller: takes every booster press, checks counts
// and locks, lets the booster's handler pick its target, asks the game
// server to spend the booster ("level.booster") with the panels frozen,
// and lets the handler apply it once the server agreed. It also spends the
// start boosters chosen before the level, one request each.
class BoosterController : public foundation::Object {
 public:
  static constexpr const char* LOG = "BoosterController";
  // The booster that stands for every booster in test mode (replays, tutorial).
  static constexpr const char* TEST_BOOSTER = "test";
  static const std::vector<std::string>& BOOSTERS_LIST();
  static const std::vector<std::string>& BOOSTERS_FIELD_LIST();
  static const std::vector<std::string>& BOOSTERS_MOVES_LIST();
  static const std::vector<std::string>& START_BOOSTERS_LIST();

  // How a request reaches the server; the connector's call unless replaced.
  using Send = std::function<void(std::shared_ptr<net::Method>, net::ResponseCallback)>;

  BoosterController();
  ~BoosterController() override;

  // What the level gives the controller: its dispatcher, board, views,
  // timeline, counters and the board screen (through its factory). The
  // level's injector gives the same two.
  virtual void setup(game::timeline::ActionsFactory& factory);
  // Registers the handlers and listens to "booster", "openDialog" and "closeDialog".
  virtual void initialise();
  virtual void preDestroy();

  virtual void boosterClickHandler(foundation::events::Event& event);
  virtual bool isAllowedThruLockedField(const std::string& name) const;
  virtual void boosterActivate(const std::string& name);
  virtual void registerHandler(const std::string& booster, std::shared_ptr<IBoosterHandler> handler);
  virtual void useStart(const std::string& booster);
  virtual void cancelUseBooster();
  virtual void cancelViewVisible(bool value);
  virtual void useApply();
  virtual void testResponse();
  virtual void onNetworkErrorLevelBooster(const net::NodePtr& node);
  virtual void onResponse(const net::ServerResponse& data);
  virtual bool processingResponse(const foundation::Value& response, const std::string& booster);
  virtual void pause();
  virtual void resume();
  virtual void useCancel();
  virtual void useEnd();
  virtual void useStartBoosters();
  virtual void onResponseStartBooster(const net::ServerResponse& data);

  void boostersUI(ui::field::interfaces::IBoostersPanel* value) { _boostersUI = value; }
  // The panel given, else the board screen's; none on a board without its screen.
  ui::field::interfaces::IBoostersPanel* boostersUI() const;
  void testBooster(std::optional<std::string> value) { _testBooster = std::move(value); }
  const std::optional<std::string>& testBooster() const { return _testBooster; }
  IBoosterHandler* getHandlerById(const std::string& booster) const;
  IBoosterHandler* handler() const { return _handler.get(); }
  virtual bool isHandler() const { return _handler != nullptr; }
  bool isApply() const { return _isApply; }
  const std::optional<std::string>& currentBooster() const { return _currentBooster; }
  void disableActivateIteartion() { _activateIteartion = false; }
  void enableActivateIteartion() { _activateIteartion = true; }
  static bool isBonusMoves(std::string_view name);

  game::timeline::ActionsFactory* factory() const { return _factory; }
  void dialogManager(windows::dialogManager::DialogManager* value) { _dialogManager = value; }
  void amplitude(analytics::AmplitudeLevelStatistic* value) { _amplitude = value; }
  void send(Send value) { _send = std::move(value); }
  // The booster ease this level took ("boosterSimplification"), -1 for none.
  int simplificationIndex() const { return _simplificationIndex; }

 protected:
  INJECT_DECLARE();
  // Abstract here: the title registers its handlers.
  virtual void initBoosters();
  virtual void openDialogHandler(foundation::events::Event& event);
  virtual void closeDialogHandler(foundation::events::Event& event);
  virtual void onResponseSimplification(const net::ServerResponse& data);
  // Eases the stone generator once per level when the level's balance
  // allows it. Decided from the level's own data, so that a replay of the
  // level eases it at the same point.
  virtual void simplify();
  // The server (or test mode) accepted the booster in use: the handler applies it.
  void applyAccepted();
  void playSound(const std::string& id);
  void call(std::shared_ptr<net::Method> method, net::ResponseCallback callback);

  game::timeline::ActionsFactory* _factory = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  windows::dialogManager::DialogManager* _dialogManager = nullptr;
  analytics::AmplitudeLevelStatistic* _amplitude = nullptr;
  Send _send;

  std::map<std::string, std::shared_ptr<IBoosterHandler>> _handlers;
  std::shared_ptr<IBoosterHandler> _handler;
  std::optional<std::string> _currentBooster;
  bool _isApply = false;
  std::optional<std::string> _testBooster;
  ui::field::interfaces::IBoostersPanel* _boostersUI = nullptr;
  bool _activateIteartion = true;
  std::size_t _startBoostersCount = 0;
  std::vector<std::string> _listStartBoosters;
  int _simplificationIndex = -1;
  bool _listening = false;
  // A reply that arrives after the level was torn down reaches nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  foundation::events::EventListener _onBooster, _onOpenDialog, _onCloseDialog;
};

}  // namespace vantrel::booster
