#pragma once
#include <string>
#include <utility>

#include "foundation/Object.h"

namespace vantrel::social {

// A player or friend as a social network knows them; so far only the
// friend's level in the game, which the top lists sort by.
class SocialUser : public foundation::Object {
 public:
  SocialUser() = default;
  explicit SocialUser(int level) : level(level) {}

  int level = 0;
  // The player's id on the network.
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string photo;
  // The friend's score where a top list ranks by score.
  int scores = 0;
  // The user plays the game.
  bool inGame = false;
  // The new-payer promotion may be offered.
  bool isEligiblePromo = false;
  // The network id under the name the dialogs use.
  const std::string& userId() const { return id; }
  void userId(std::string value) { id = std::move(value); }
  // The first name, translated when it is a text key.
  std::string getName() const;
  // False for the built-in administrator user, true for a real logged-in player.
  bool isActualUser() const { return _actualUser; }
  void isActualUser(bool value) { _actualUser = value; }

 private:
  bool _actualUser = false;
};

}  // namespace vantrel::social
