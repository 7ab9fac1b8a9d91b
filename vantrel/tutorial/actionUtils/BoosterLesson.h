#pragma once
#include <memory>
#include <optional>
#include <string>

namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::tutorial::steps {
class TutorialLevelSteps;
}
namespace vantrel::ui::field::interfaces {
class IBoostersPanel;
}

namespace vantrel::tutorial::actionUtils::boosterLesson {

// What the three booster utilities share: lending the lesson's booster to a
// player who owns none, and taking it back.
void lend(steps::TutorialLevelSteps* step, const std::shared_ptr<booster::BoosterController>& controller,
          const std::optional<std::string>& booster);
void takeBack(steps::TutorialLevelSteps* step, const std::shared_ptr<booster::BoosterController>& controller);

}  // namespace vantrel::tutorial::actionUtils::boosterLesson
