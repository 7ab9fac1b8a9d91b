#include "vantrel/social/SocialApi.h"

#include "host/services/StoreServices.h"
#include "vantrel/services/SupportServices.h"

namespace vantrel::social {

namespace {

std::shared_ptr<ISocialApi>& current() {
  static std::shared_ptr<ISocialApi> api = std::make_shared<OfflineSocialApi>();
  return api;
}

}  // namespace

void OfflineSocialApi::initBilling() {
  host::services::StoreServices::startBilling();
  services::SocialApi::initBilling();
}

ISocialApi* SocialApi::getInstance() { return current().get(); }

void SocialApi::setInstance(std::shared_ptr<ISocialApi> api) {
  current() = api ? std::move(api) : std::make_shared<OfflineSocialApi>();
}

}  // namespace vantrel::social
