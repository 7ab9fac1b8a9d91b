#pragma once
#include <functional>
#include <memory>
#include <string>

#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace vantrel::loader::resourceDecoders {

// Stands in a loader's queue for a decoder that is a display object: the
// queue holds it until the answer comes, without keeping the view alive.
// While the view's token lives, answers go to the view; after that, a
// delivered item goes to `orphan` (so it can be freed) and failures are
// dropped.
class DecoderRelay : public IResourceDecoder {
 public:
  using Orphan = std::function<void(const foundation::Value& item)>;

  DecoderRelay(IResourceDecoder* target, std::weak_ptr<void> alive, Orphan orphan = nullptr);

  void decode(const foundation::Value& item, const std::string& libId) override;
  void failed(const std::string& libId) override;
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

 private:
  IResourceDecoder* _target;
  std::weak_ptr<void> _alive;
  Orphan _orphan;
};

}  // namespace vantrel::loader::resourceDecoders
