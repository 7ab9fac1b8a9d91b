#pragma once
#include <string>
#include <utility>
#include <vector>

#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/services/BillingApi.h"

namespace testsupport {

// A billing service that keeps each purchase's answers for the test to give.
class ScriptedBilling : public vantrel::services::BillingApi {
 public:
  void buy(ItemPtr item, Success onSuccess, Fail onFail) override {
    asked.push_back("buy " + item->nameItem());
    success = std::move(onSuccess);
    failure = std::move(onFail);
  }
  void buyVideoItem(ItemPtr item, Success onSuccess, Fail onFail) override {
    asked.push_back("video " + item->nameItem());
    success = std::move(onSuccess);
    failure = std::move(onFail);
  }
  std::vector<std::string> asked;
  Success success;
  Fail failure;
};

}  // namespace testsupport
