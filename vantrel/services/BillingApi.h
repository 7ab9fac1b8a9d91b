#pragma once

namespace vantrel::services {

// Stands in for the store's purchase service: this build has no store, so
// no purchase is ever left unfinished; the calls are counted.
class BillingApi {
 public:
  static void checkForNotFinishedPurchaes() { ++checks(); }
  static int& checks() {
    static int count = 0;
    return count;
  }
};

}  // namespace vantrel::services
