#pragma once

namespace vantrel::social {

// Names of the social API's events, dispatched on ISocialApi::socialEvents().
class SocialEvent {
 public:
  static constexpr const char* LOGIN_CHANGED = "loginChanged";
  // After the account was synchronised on a network login, and after a
  // logout; the offline network never sends it.
  static constexpr const char* UPDATE_AVATARS = "updateAvatars";
};

}  // namespace vantrel::social
