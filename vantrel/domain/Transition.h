#pragma once
#include <array>
#include <string>

namespace vantrel::domain {

// How the player moves on to a location; six fixed instances, compared by
// identity.
class Transition {
 public:
  Transition(const char* name, bool showGranny, bool isTransport)
      : name(name), showGranny(showGranny), isTransport(isTransport) {}

  static const Transition* const NONE;
  static const Transition* const GRANNY;
  static const Transition* const SUB;
  static const Transition* const TRAIN;
  static const Transition* const BLEEP;
  static const Transition* const CAR;
  static const std::array<const Transition*, 6>& LIST();

  // Exact, case-sensitive; null when nothing matches.
  static const Transition* getByName(const std::string& name);

  const std::string name;
  const bool showGranny;
  const bool isTransport;
};

}  // namespace vantrel::domain
