#pragma once
#include "foundation/Object.h"

namespace vantrel::shop {

// A shop item, so far only what the sort orders read: its id and count.
// The shop fills the rest from its configuration record.
class BillingItem : public foundation::Object {
 public:
  BillingItem(int id = 0, int count = 0) : _id(id), _count(count) {}

  virtual int id() const { return _id; }
  virtual int count() const { return _count; }

 protected:
  int _id;
  int _count;
};

}  // namespace vantrel::shop
