#pragma once

namespace vantrel::misc {

// Kept for callers that construct it; it converts nothing.
class NullableConverter {
 public:
  NullableConverter() = default;
};

}  // namespace vantrel::misc
