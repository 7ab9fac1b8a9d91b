#pragma once

namespace vantrel::game::hero {

class Hero;

// The states and transitions both sides of a computer-opponent level share.
struct BossAIStates {
  static void setupStates(Hero& hero);
  static void setupTransitions(Hero& hero);
};

}  // namespace vantrel::game::hero
