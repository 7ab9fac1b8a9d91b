#pragma once
#include <string>
#include <vector>

namespace vantrel::analytics {

// Stands in for the Firebase events of the analytics service: the events are
// logged and kept in order, so that callers can be checked.
class FirebaseEventSender {
 public:
  struct Sent {
    std::string event;
    std::string param;
  };

  // An event started; the parameter is the event's action type.
  static void eventStart(const std::string& actionType);
  // A click on the game-change offer, with the player's last level.
  static void gamechangeClick(int level);
  static void promoClick();
  // A level tutorial began, was skipped, and the last level with a tutorial was completed.
  static void tutorialBegin(int level);
  static void tutorialSkip(int level);
  static void tutorialComplete(int level);

  static std::vector<Sent>& sent();
};

}  // namespace vantrel::analytics
