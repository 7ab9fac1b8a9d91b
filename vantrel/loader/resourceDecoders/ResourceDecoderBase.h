#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::loader::resourceDecoders {

// Base of the decoders. A decoder that is not instant waits for decoding
// agents (dispatchers that finish later with "complete", in practice asset
// libraries still building) and dispatches its own "complete" when the last
// of them has finished.
class ResourceDecoderBase : public foundation::events::EventDispatcher, public IResourceDecoder {
 public:
  ResourceDecoderBase();
  ~ResourceDecoderBase() override;

  // Throws "Override me".
  void decode(const foundation::Value& item, const std::string& libId) override;
  void failed(const std::string& libId) override;
  bool isInstantCompletion() const override { return _isInstantCompletion; }
  bool isCompleted() const override { return _decodingAgentsInWorkCount == 0 || _isInstantCompletion; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return this; }
  std::string lastError() const override { return _lastError; }

  // An agent waited for n times must complete n times.
  virtual void waitDecodingAgentForCompleteEvent(const std::shared_ptr<foundation::events::EventDispatcher>& agent);
  virtual void decodingAgent_completeHandler(foundation::events::Event& event);
  virtual void completeAndDispatch(bool makeDispatch);

  // An item that already is a bundle is returned itself; a text holds the
  // bytes of a zip archive; anything else is a bundle without files.
  virtual std::shared_ptr<IAssetWrapper> getAssetWrapper(const foundation::Value& lib, const std::string& libId);

 protected:
  std::string textForm() const { return "[object " + className() + "]"; }

  // Logs the refusal on "CoreResourceLoader" and keeps it for lastError().
  void refuse(const std::string& message);

  bool _isInstantCompletion = true;
  std::string _lastError;
  int _decodingAgentsInWorkCount = 0;
  struct AgentTasks {
    std::weak_ptr<foundation::events::EventDispatcher> agent;
    int count = 0;
  };
  // Keyed by the agent's identity, the event's target.
  std::map<const foundation::Object*, AgentTasks> _decodingAgentsTasksCount;
};

}  // namespace vantrel::loader::resourceDecoders
