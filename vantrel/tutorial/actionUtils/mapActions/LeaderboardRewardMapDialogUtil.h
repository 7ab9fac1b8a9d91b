/*
 * Declares the reward-row action, whose fields carry it across two waits: first for the top list,
 * then for the delay before the highlight.
 */
#pragma once
#include "display/events/EventDispatcher.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/tutorial/actionUtils/mapActions/MapDialogUtil.h"

namespace lumen::events {
class Event;
}
namespace vantrel::tutorial {
class ITutorialLeaderboard;
}

namespace vantrel::tutorial::actionUtils::mapActions {

// Switches the leaderboard to the world top, scrolls to the reward row and
// highlights it until the next touch anywhere.
class LeaderboardRewardMapDialogUtil : public MapDialogUtil {
 public:
  static constexpr float SHOW_DELAY = 0.6f;

  LeaderboardRewardMapDialogUtil();
  ~LeaderboardRewardMapDialogUtil() override;
  void execute(const Callback& callback) override;
  void resize() override;
  void dispose() override;
  std::string getActionType() const override;

  // --- in slot order ---
  virtual void continueTutorialHandler(foundation::events::Event& event);
  virtual void delayedShow();
  virtual void updateBlockers();
  virtual void onCloseClick(lumen::events::Event* event);

  ITutorialLeaderboard* leaderboard() const { return _leaderboard; }

 private:
  void listenTop(bool on);
  void listenStage(bool on);
  void endAction();

  // Set only while touches are awaited; null also means that no touch listener is attached.
  lumen::display::Stage* _stage = nullptr;
  // Saved by execute() for the base call in delayedShow.
  Callback _callback;
  // Not owned; dispose() clears it, and the handlers check it before use.
  ITutorialLeaderboard* _leaderboard = nullptr;
  // True from delayedShow until dispose(), so resize() knows whether there are blockers to redraw.
  bool _shown = false;
  // Guards against double registration and tells execute() whether the list has already arrived.
  bool _listeningTop = false;
  foundation::events::EventListener _onTop{this, &LeaderboardRewardMapDialogUtil::continueTutorialHandler};
  lumen::events::EventListener _onTouch{this, &LeaderboardRewardMapDialogUtil::onCloseClick};
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
