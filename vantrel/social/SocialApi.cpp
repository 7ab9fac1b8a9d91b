/*
 * Holds the one social network in use for the whole program and supplies the interface's default
 * answers for requests and posts. The offline network is there from the first access, so
 * getInstance does not return null.
 */
#include "vantrel/social/SocialApi.h"

#include "host/services/StoreServices.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/PostingTranslation.h"
#include "vantrel/social/SocialRequest.h"

namespace vantrel::social {

namespace {

std::shared_ptr<ISocialApi>& current() {
  static std::shared_ptr<ISocialApi> api = std::make_shared<OfflineSocialApi>();
  return api;
}

}  // namespace

void ISocialApi::sendRequest(std::shared_ptr<SocialRequest> request, bool, RequestCallback callback) {
  // No network to ask: the request fails at once.
  if (!request) request = std::make_shared<SocialRequest>();
  // Set explicitly because a reused request may still carry an earlier result.
  request->result = SocialResult::FAIL;
  if (callback) callback(request);
}

void ISocialApi::postWall(const PostingTranslation&, const std::string&, PostCallback callback) {
  if (callback) callback(POST_CANCELED);
}

void OfflineSocialApi::initBilling() {
  host::services::StoreServices::startBilling();
  services::SocialApi::initBilling();
}

// The pointer does not own the network: after setInstance replaces it, an earlier pointer may
// dangle, so fetch it afresh.
ISocialApi* SocialApi::getInstance() { return current().get(); }

void SocialApi::setInstance(std::shared_ptr<ISocialApi> api) {
  current() = api ? std::move(api) : std::make_shared<OfflineSocialApi>();
}

}  // namespace vantrel::social
