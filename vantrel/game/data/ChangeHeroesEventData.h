#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::game::data {

// Whose turn begins: "ANTAGONIST" (the opponent) or "PROTAGONIST" (the player).
class ChangeHeroesEventData : public foundation::Object {
 public:
  static constexpr const char* ANTAGONIST = "ANTAGONIST";
  static constexpr const char* PROTAGONIST = "PROTAGONIST";

  explicit ChangeHeroesEventData(std::string to) : to(std::move(to)) {}

  std::string to;
};

}  // namespace vantrel::game::data
