#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Object.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

// The mailbox of a location: its rewards, the stars it needs and its
// message, possibly per test group.
class MailBoxInfo : public foundation::Object {
 public:
  explicit MailBoxInfo(const foundation::Value& json);

  const std::optional<RewardList>& rewards() const { return _rewards; }
  std::int32_t needStars() const { return _needStars; }
  const std::string& translationId() const { return _translationId; }
  bool hasRewards() const { return _rewards && !_rewards->empty(); }

 private:
  std::optional<RewardList> _rewards;
  std::int32_t _needStars = 0;
  std::string _translationId;
};

}  // namespace vantrel::domain
