/*
 * An interface for an object that is run through hook().
 */
#pragma once

namespace mvc::framework::api {

class IHook {
 public:
  virtual ~IHook() = default;
  virtual void hook() = 0;
};

}  // namespace mvc::framework::api
