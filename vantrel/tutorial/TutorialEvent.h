/*
 * Names the tutorial's event types and pairs a type with an optional payload, so senders and
 * listeners agree on one set of strings.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::tutorial {

class TutorialEventData;

// The tutorial's events; not bubbling, not cancelable.
class TutorialEvent : public foundation::events::Event {
 public:
  static constexpr const char* TUTORIAL_LEVEL_FINISHED = "tutorial_level_finished";
  // The text differs from the constant's name; listeners are matched by the text, so use the
  // constant.
  static constexpr const char* TUTORIAL_LEVEL_STARTED = "tutorial_level_post_start";
  static constexpr const char* MAP_PRE_START = "tutorial_map_pre_start";
  static constexpr const char* MAP_POST_START = "tutorial_map_start";
  static constexpr const char* TREE_START = "tree_starts";
  static constexpr const char* TREE_LOCATION_OPEN = "tree_location_open";
  static constexpr const char* TUTORIAL_LEVEL_STOP = "tutorial_level_stop";
  static constexpr const char* STEP_SUBSCRIBED = "step_subscribed";
  static constexpr const char* MAP_WINDOWS_ADDED = "mapWindowsAdded";
  static constexpr const char* MAP_STATE_STOP = "mapStateStop";
  // TutorialConstructor hears this and CLEAN on the shared dispatcher, but COMPLETE_STEP on the
  // step itself.
  static constexpr const char* PREPARE = "prepare";
  static constexpr const char* CLEAN = "clean";
  static constexpr const char* SKIP = "skip";
  static constexpr const char* COMPLETE_STEP = "completeStep";

  explicit TutorialEvent(std::string type, std::shared_ptr<TutorialEventData> data = nullptr);
  ~TutorialEvent() override;
  std::shared_ptr<foundation::events::Event> clone() const override;

  // Null unless the sender passes a payload, so check it before use.
  std::shared_ptr<TutorialEventData> data;
};

}  // namespace vantrel::tutorial
