#pragma once
#include "foundation/Object.h"

namespace pollek::game {

// The title's quest manager: quests are present but never start in this
// title, on any build. Stands in for the subclass of the engine's quest
// manager, which is not built yet; it answers only whether quests run.
class PollekQuestManager : public foundation::Object {
 public:
  virtual bool enabled() const { return false; }
};

}  // namespace pollek::game
