#pragma once
#include <functional>
#include <string>

namespace host::services {

// The store's purchase service: the billing start (the product metadata is
// host/system/StoreProducts). Simulated; tests set whether billing comes up.
class StoreServices {
 public:
  // Starts billing; `ready` gets whether it came up (at once here).
  static void startBilling(std::function<void(bool ready)> ready = nullptr);
  static bool billingReady();
  static int billingStarts();

  // --- Simulation.
  static void setBillingAvailable(bool available);
  static void reset();
};

}  // namespace host::services
