#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::social {

// How a social request or post ended.
class SocialResult {
 public:
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* FAIL = "fail";
  static constexpr const char* CANCEL = "cancel";
};

// One request sent to friends through the social network, with its result
// once the network answered.
class SocialRequest : public foundation::Object {
 public:
  SocialRequest() = default;
  SocialRequest(std::vector<std::string> to, std::string message, std::string key, std::string reference)
      : to(std::move(to)), message(std::move(message)), key(std::move(key)), reference(std::move(reference)) {}

  std::vector<std::string> to;
  std::string message;
  std::string key;
  std::string reference;
  std::string result = SocialResult::FAIL;

  bool succeeded() const { return result == SocialResult::SUCCESS; }
};

}  // namespace vantrel::social
