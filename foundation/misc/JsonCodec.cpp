#include "foundation/misc/JsonCodec.h"

namespace vantrel::misc {

std::optional<std::string> JsonCodec::jsonEncode(const foundation::Value&) { return std::nullopt; }
foundation::Value JsonCodec::jsonDecode(std::string_view) { return {}; }
std::string JsonCodec::getLastErrorSnippet() { return {}; }

}  // namespace vantrel::misc
