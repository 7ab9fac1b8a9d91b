#pragma once
#include <memory>
#include <vector>

#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace foundation::events {
class Event;
}
namespace vantrel::game {
class Combination;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::graphics::layers {
class HintsLayer;
}

namespace vantrel::tutorial::actionUtils {

// The swipe demonstration on the action's stones, until the player starts a
// swipe on its main stone or the step cleans up.
class ShowSwipeUtill : public TutorialLevelActionUtil {
 public:
  using StonePtr = std::shared_ptr<game::GameStone>;
  using StoneList = std::vector<StonePtr>;

  ~ShowSwipeUtill() override;
  void execute(const Callback& callback) override;
  // Its listeners end with the step's clean event; only a pending end of an
  // empty action is dropped here.
  void dispose() override;
  virtual StoneList getStones(game::GameField& field) const;
  virtual void showSwipe();
  virtual void swipeDownHandler(foundation::events::Event& event);
  virtual void startHintsHandler(foundation::events::Event& event);
  virtual void explodeCombinationsHandler(foundation::events::Event& event);

  const StonePtr& stone() const { return _stone; }

 private:
  void listen(bool on);
  void showHintSwipe();
  void endEmptyAction();

  StonePtr _stone;
  StoneList _stones;
  StoneList _list;
  std::shared_ptr<game::Combination> _combination;
  std::shared_ptr<graphics::layers::HintsLayer> _hints;
  bool _listening = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
