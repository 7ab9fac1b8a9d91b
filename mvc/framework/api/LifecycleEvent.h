#pragma once
#include "foundation/events/Event.h"
#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::api {

class LifecycleEvent : public foundation::events::Event {
 public:
  static constexpr const char* ERROR = "_error";
  static constexpr const char* STATE_CHANGE = "stateChange";
  static constexpr const char* PRE_INITIALIZE = "preInitialize";
  static constexpr const char* INITIALIZE = "initialize";
  static constexpr const char* POST_INITIALIZE = "postInitialize";
  static constexpr const char* PRE_SUSPEND = "preSuspend";
  static constexpr const char* SUSPEND = "suspend";
  static constexpr const char* POST_SUSPEND = "postSuspend";
  static constexpr const char* PRE_RESUME = "preResume";
  static constexpr const char* RESUME = "resume";
  static constexpr const char* POST_RESUME = "postResume";
  static constexpr const char* PRE_DESTROY = "preDestroy";
  static constexpr const char* DESTROY = "destroy";
  static constexpr const char* POST_DESTROY = "postDestroy";

  explicit LifecycleEvent(std::string type, ErrorPtr error = nullptr);

  const ErrorPtr& error() const { return _error; }
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  ErrorPtr _error;
};

}  // namespace mvc::framework::api
