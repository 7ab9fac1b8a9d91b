/*
 * Both answers check the token before touching `_target`, a raw pointer that may dangle once the
 * token has expired. The orphan callback is optional: without one, a late item is simply dropped.
 */
#include "vantrel/loader/resourceDecoders/DecoderRelay.h"

#include <utility>

namespace vantrel::loader::resourceDecoders {

DecoderRelay::DecoderRelay(IResourceDecoder* target, std::weak_ptr<void> alive, Orphan orphan)
    : _target(target), _alive(std::move(alive)), _orphan(std::move(orphan)) {}

void DecoderRelay::decode(const foundation::Value& item, const std::string& libId) {
  if (!_alive.expired()) {
    _target->decode(item, libId);
    return;
  }
  if (_orphan) _orphan(item);
}

void DecoderRelay::failed(const std::string& libId) {
  if (!_alive.expired()) _target->failed(libId);
}

}  // namespace vantrel::loader::resourceDecoders
