// Decodes arbitrary text, then checks that whatever decoded encodes and
// decodes back to the same structure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"

using foundation::Value;
using vantrel::misc::JsonCodec;

namespace {

// NaN and infinities have no JSON text; the round trip skips values with them.
bool hasNonFinite(const Value& v) {
  if (v.isNumber()) return !(v.asNumber() - v.asNumber() == 0);
  if (v.isArray())
    for (const Value& item : v.asArray())
      if (hasNonFinite(item)) return true;
  if (v.isMap())
    for (const auto& entry : v.asMap())
      if (hasNonFinite(entry.second)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Value v;
  try {
    v = JsonCodec::jsonDecode(text);
  } catch (const vantrel::misc::JsonFormatError&) {
    return 0;
  }
  (void)JsonCodec::getLastErrorSnippet();
  std::optional<std::string> encoded = JsonCodec::jsonEncode(v);
  if (!encoded) std::abort();  // a decoded value is always writable
  if (hasNonFinite(v)) return 0;
  // Numbers are written with 15 significant digits, so compare the
  // re-encoded text, which is stable after one round.
  Value again = JsonCodec::jsonDecode(*encoded);
  std::optional<std::string> reencoded = JsonCodec::jsonEncode(again);
  if (!reencoded) std::abort();
  Value third = JsonCodec::jsonDecode(*reencoded);
  if (JsonCodec::jsonEncode(third) != reencoded) std::abort();
  return 0;
}
