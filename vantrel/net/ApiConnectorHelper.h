#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "vantrel/net/Method.h"
#include "vantrel/net/RequestData.h"

namespace vantrel::loader::nativeLoaders {
class ILoadingItem;
class NativeNetworkLoader;
}  // namespace vantrel::loader::nativeLoaders

namespace vantrel::net {

class ApiConnector;
class RequestFactory;

// Builds the connector's requests and sends them through a network source of
// its own; the items advance in the frame's routines and hand their outcome
// back to the connector from there.
class ApiConnectorHelper {
 public:
  ApiConnectorHelper(ApiConnector* connector, RequestFactory* factory, std::string id);
  ~ApiConnectorHelper();

  void send(const NodePtr& node, bool json = false, const std::string& networkPrefix = "");
  void sendImmediately(const std::shared_ptr<ImmediatelyMethod>& call);
  void dispose();
  // Requests sent and not yet ended.
  std::size_t pending() const { return _sent.size(); }
  // The connector's network source; none before the first request.
  const std::shared_ptr<loader::nativeLoaders::NativeNetworkLoader>& loader() const { return _loader; }

  static std::string makeRequestId(const std::string& name);

 private:
  struct Sent {
    std::shared_ptr<loader::nativeLoaders::ILoadingItem> item;
    std::string address;  // without the query
    // Each immediate request keeps its own call, so one completion never
    // confirms another's upload.
    std::shared_ptr<ImmediatelyMethod> immediate;
  };
  void start(const std::string& id, const std::shared_ptr<RequestData>& request, const Method& call,
             std::shared_ptr<ImmediatelyMethod> immediate);
  void onResponse(foundation::events::Event& event);
  void onResponseError(foundation::events::Event& event);
  void onResponseFromImmediately(foundation::events::Event& event);
  void onImmediatelyError(foundation::events::Event& event);
  // Takes the item of an event off the list and stops listening to it.
  std::optional<Sent> take(const foundation::events::Event& event);
  void listen(loader::nativeLoaders::ILoadingItem& item, bool immediate, bool on);
  void dropSent();

  ApiConnector* _apiConnector;
  RequestFactory* _requestFactory;
  std::string _id;
  std::shared_ptr<loader::nativeLoaders::NativeNetworkLoader> _loader;
  std::vector<Sent> _sent;
};

}  // namespace vantrel::net
