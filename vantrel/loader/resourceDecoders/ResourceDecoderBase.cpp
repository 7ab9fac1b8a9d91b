/*
 * Keeps two tallies for decoders that wait: the completes still owed by an agent, and the agents
 * still owing some. waitDecodingAgentForCompleteEvent() raises them,
 * decodingAgent_completeHandler() lowers them, and when the second reaches zero
 * completeAndDispatch() tells the listeners. Agents are held weakly, so waiting does not keep one
 * alive.
 */
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/NativeAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

namespace vantrel::loader::resourceDecoders {

using foundation::events::Event;
using foundation::events::EventListener;

ResourceDecoderBase::ResourceDecoderBase() = default;

// An agent may outlive the decoder, and its listener points at this object, so it has to be taken
// off; an agent already gone is skipped.
ResourceDecoderBase::~ResourceDecoderBase() {
  for (auto& [key, tasks] : _decodingAgentsTasksCount)
    if (auto agent = tasks.agent.lock())
      agent->removeEventListener(Event::COMPLETE,
                                 EventListener(this, &ResourceDecoderBase::decodingAgent_completeHandler));
}

void ResourceDecoderBase::decode(const foundation::Value&, const std::string&) {
  throw foundation::errors::Error("Override me");
}

void ResourceDecoderBase::failed(const std::string&) {}

void ResourceDecoderBase::refuse(const std::string& message) {
  _lastError = message;
  Cc::errorch("CoreResourceLoader", message);
}

void ResourceDecoderBase::waitDecodingAgentForCompleteEvent(
    const std::shared_ptr<foundation::events::EventDispatcher>& agent) {
  if (!agent) return;
  auto it = _decodingAgentsTasksCount.find(agent.get());
  // A second wait for the same agent raises its count but adds no second listener, so one complete
  // lowers the count just once.
  if (it != _decodingAgentsTasksCount.end()) {
    ++it->second.count;
    return;
  }
  _decodingAgentsTasksCount.emplace(agent.get(), AgentTasks{agent, 1});
  ++_decodingAgentsInWorkCount;
  agent->addEventListener(Event::COMPLETE, EventListener(this, &ResourceDecoderBase::decodingAgent_completeHandler));
}

void ResourceDecoderBase::decodingAgent_completeHandler(Event& event) {
  auto it = _decodingAgentsTasksCount.find(event.target());
  if (it == _decodingAgentsTasksCount.end()) return;
  // An agent waited for twice goes from 2 to 1 on its first complete and stops here; the second
  // brings 0 and ends the wait.
  if (--it->second.count > 0) return;
  if (auto agent = it->second.agent.lock())
    agent->removeEventListener(Event::COMPLETE,
                               EventListener(this, &ResourceDecoderBase::decodingAgent_completeHandler));
  // The entry and the tally go before the dispatch, so a listener that asks isCompleted() already
  // gets true.
  _decodingAgentsTasksCount.erase(it);
  if (--_decodingAgentsInWorkCount > 0) return;
  if (_decodingAgentsInWorkCount < 0) {
    _decodingAgentsInWorkCount = 0;
    Cc::warn("Weird behaviour of the decoder " + textForm() +
             " : _decodingAgentsInWorkCount is < 0 (shouldn't happen), check your code");
  }
  completeAndDispatch(true);
}

void ResourceDecoderBase::completeAndDispatch(bool makeDispatch) {
  if (_isInstantCompletion) Cc::warn("Weird behaviour of the decoder " + textForm() + ", check your code");
  if (makeDispatch) {
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
  }
}

// An object that is no bundle passes both tests and ends as a NativeAssetWrapper, so this version
// never returns null.
std::shared_ptr<IAssetWrapper> ResourceDecoderBase::getAssetWrapper(const foundation::Value& lib, const std::string&) {
  if (lib.isObject())
    if (auto wrapper = std::dynamic_pointer_cast<IAssetWrapper>(lib.asObject())) return wrapper;
  if (lib.isString()) return std::make_shared<ZipAssetWrapper>(lib.asString());
  return std::make_shared<NativeAssetWrapper>();
}

INJECT_INTERFACE(IResourceDecoder, "com.tramlo.vantrel.loader.resourceDecoders.IResourceDecoder", nullptr);
INJECT_EXTERNAL_CLASS(ResourceDecoderBase, "com.tramlo.vantrel.loader.resourceDecoders.ResourceDecoderBase",
                      "foundation.events.EventDispatcher", nullptr)
    .ctor<>();

}  // namespace vantrel::loader::resourceDecoders
