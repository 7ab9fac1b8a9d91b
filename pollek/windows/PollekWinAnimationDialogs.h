#pragma once
#include "vantrel/windows/base/DialogWindowClickAreaClose.h"

namespace pollek::windows {

// The celebration after a won boss level: its template's animation, closed
// after a while or by a touch, then the level state's callback.
class PollekLevelWinBossAnimationDialog : public vantrel::windows::base::DialogWindowClickAreaClose {
 public:
  static constexpr const char* TEMPLATE = "PopupAnimationLevelWinBoss.json";
  static constexpr float SHOWED_TIME = 2.5f;

  PollekLevelWinBossAnimationDialog();
  void close() override;
  void dispose() override;

 protected:
  bool _called = false;
};

// The celebration of a level won with its gold score: as the boss one, for
// longer, with the "win" jingle.
class PollekTripleStarAnimationDialog : public vantrel::windows::base::DialogWindowClickAreaClose {
 public:
  static constexpr const char* TEMPLATE = "PopupAnimationTripleStar.json";
  static constexpr float SHOWED_TIME = 5;
  static constexpr const char* JINGLE = "win";

  PollekTripleStarAnimationDialog();
  void close() override;
  void dispose() override;

 protected:
  bool _called = false;
};

}  // namespace pollek::windows
