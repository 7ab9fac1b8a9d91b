#pragma once
#include <string>

#include "foundation/Value.h"

namespace vantrel::resources {

// Texts of the domain "socialTexts", prepared for posting to a social network.
class SocialTexts {
 public:
  static constexpr const char* TRANSLATION_DOMAIN = "socialTexts";
  static constexpr const char* FB_INVITE_BOX_TITLE = "fbInviteBoxTitle";

  SocialTexts() = delete;

  // Numeric character references ("&#9829;") are dropped except on "VK",
  // which shows them; placeholders are filled from params, and removed when
  // there are none.
  static std::string getText(const std::string& id, const foundation::Value& params = foundation::Value());

  // The code of the social network in use, set by the social layer once it
  // knows it (empty: none).
  static void setNetwork(std::string code);
  static const std::string& network();
};

}  // namespace vantrel::resources
