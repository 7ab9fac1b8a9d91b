#pragma once

namespace vantrel::graphics::hero {

// The class names of the boss duel's hero characters; a hero view compares
// its own with PROTAGONIST_CLASS to know whether it shows the player's side.
class UIHero {
 public:
  static constexpr const char* ANTAGONIST_CLASS = "AntagonistCharacter";
  static constexpr const char* PROTAGONIST_CLASS = "MainCharacter";
  static constexpr const char* ANTAGONIST_AI_CLASS = "BossIIAntagonistCharacter";
  static constexpr const char* PROTAGONIST_AI_CLASS = "BossIIProtagonistCharacter";
};

}  // namespace vantrel::graphics::hero
