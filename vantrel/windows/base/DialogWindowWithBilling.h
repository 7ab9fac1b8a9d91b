#pragma once
#include "vantrel/windows/base/DialogWindowLumen.h"

namespace foundation::events {
class Event;
}

namespace vantrel::windows::base {

// Opens only once billing is ready (or the network has none), with the wait
// screen up meanwhile; a failed billing closes it and says why.
class DialogWindowWithBilling : public DialogWindowLumen {
 public:
  INJECT_DECLARE();
  DialogWindowWithBilling();
  ~DialogWindowWithBilling() override;

  void checkAdditionalData() override;
  void dispose() override;
  virtual void onBillingReady(foundation::events::Event& event);
  virtual void onBillingError(foundation::events::Event& event);

  bool isBillingOffline() const { return _isBillingOffline; }

 protected:
  void stopListening();

  bool _allowOffline = false;
  bool _isBillingOffline = false;
  bool _listening = false;
};

}  // namespace vantrel::windows::base
