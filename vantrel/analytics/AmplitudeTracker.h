#pragma once
#include <functional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::analytics {

// The product-analytics tracker. So far its events are logged and handed to
// the installed sink, if any.
class AmplitudeTracker {
 public:
  using Sink = std::function<void(const std::string& event, const foundation::Value& params)>;

  static void trackAmplitude(const std::string& event, const foundation::Value& params);
  // None removes the sink.
  static void setSink(Sink sink);

 private:
  static Sink& sink();
};

}  // namespace vantrel::analytics
