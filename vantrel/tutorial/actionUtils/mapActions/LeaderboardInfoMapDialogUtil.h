/*
 * Declares the info-button action, which keeps its own record of the button it listens to, apart
 * from the base's target.
 */
#pragma once
#include "display/events/EventDispatcher.h"
#include "vantrel/tutorial/actionUtils/mapActions/MapDialogUtil.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// Circles the leaderboard's info button until the player presses it.
class LeaderboardInfoMapDialogUtil : public MapDialogUtil {
 public:
  static constexpr float RESIZE_DELAY = 0.05f;

  LeaderboardInfoMapDialogUtil();
  ~LeaderboardInfoMapDialogUtil() override;
  void execute(const Callback& callback) override;
  void resize() override;
  void dispose() override;
  std::string getActionType() const override;

  // --- in slot order ---
  virtual void onInfoClick(lumen::events::Event* event);

 private:
  void listen(bool on);
  // Weak, so listening does not keep a removed button alive.
  std::weak_ptr<lumen::display::DisplayObject> _listened;
  // Stored once so that adding and removing use the same listener.
  lumen::events::EventListener _onInfo{this, &LeaderboardInfoMapDialogUtil::onInfoClick};
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
