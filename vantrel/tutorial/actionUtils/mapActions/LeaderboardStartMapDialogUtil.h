#pragma once
#include "foundation/events/EventDispatcher.h"
#include "vantrel/tutorial/actionUtils/mapActions/MapDialogUtil.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// Circles the map menu's rating button and waits for the leaderboard to open.
class LeaderboardStartMapDialogUtil : public MapDialogUtil {
 public:
  static constexpr float NEXT_DELAY = 0.5f;
  static constexpr float BLOCKER_ALPHA = 0.05f;

  LeaderboardStartMapDialogUtil();
  ~LeaderboardStartMapDialogUtil() override;
  void execute(const Callback& callback) override;
  void dispose() override;
  std::string getActionType() const override;

  // --- in slot order ---
  virtual void openDialogHandler(foundation::events::Event& event);
  virtual void startNextStep();

 private:
  void listen(bool on);
  foundation::events::EventListener _onOpen{this, &LeaderboardStartMapDialogUtil::openDialogHandler};
  bool _listening = false;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
