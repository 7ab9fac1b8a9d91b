#include "vantrel/game/LandingFlag.h"

namespace vantrel::game {

std::vector<LandingFlag*>* LandingFlag::makeList() {
  auto* list = new std::vector<LandingFlag*>();
  list->reserve(256);
  return list;
}

}  // namespace vantrel::game
