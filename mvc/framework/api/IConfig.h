/*
 * An interface for a configuration object whose work is done in configure().
 */
#pragma once

namespace mvc::framework::api {

class IConfig {
 public:
  virtual ~IConfig() = default;
  virtual void configure() = 0;
};

}  // namespace mvc::framework::api
