/*
 * An interface that answers one yes-or-no question, through approve().
 */
#pragma once

namespace mvc::framework::api {

class IGuard {
 public:
  virtual ~IGuard() = default;
  virtual bool approve() = 0;
};

}  // namespace mvc::framework::api
