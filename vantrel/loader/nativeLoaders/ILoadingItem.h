#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace vantrel::net {
class RequestData;
}

namespace vantrel::loader::nativeLoaders {

// One resource being read; dispatches "complete", "error" (an error event
// with a text) and, for built-in items, "progress".
class ILoadingItem : public foundation::events::EventDispatcher {
 public:
  ~ILoadingItem() override = default;

  virtual foundation::Value content() = 0;
  // The downloaded bytes; empty for other items.
  virtual const std::string& rawContent() const = 0;
  virtual bool isLoaded() const = 0;
  virtual bool isLoading() const = 0;
  virtual double percentLoaded() const = 0;
  virtual std::string id() const { return {}; }
  virtual void id(const std::string&) {}
  virtual int maxTries() const { return 3; }
  virtual void maxTries(int) {}
  // Throws where the origin has no status.
  virtual int httpStatus() const = 0;
  virtual const std::shared_ptr<net::RequestData>& requestData() const = 0;
  virtual bool isBinary() const { return false; }
  virtual void load() = 0;
};

// "image", "sound", "binary" or "text": the request's forced type, else the
// address's extension (the text after the last "." before any "?").
std::string guessType(const net::RequestData& request);

// An address as it may appear in logs and error texts: without its query
// (server calls carry the session token there) or fragment.
std::string addressForLog(const std::string& url);

// The host engine's log.
void hostLog(const std::string& text);

}  // namespace vantrel::loader::nativeLoaders
