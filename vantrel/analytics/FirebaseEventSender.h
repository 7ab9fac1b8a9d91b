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
  // The first loss and the first loss of the last life, on that level.
  static void firstLose(int level);
  static void firstDie(int level);
  // Lives bought with that item, with the player's last level played.
  static void livesBought(const std::string& item);
  // A bonus location was opened: select-content of type "bonus_location".
  static void openBonusLocation(int location);
  // A score posted for a level, with the character; the score only above 0.
  static void postScore(int level, const std::string& character, int score);

  static std::vector<Sent>& sent();
};

}  // namespace vantrel::analytics
