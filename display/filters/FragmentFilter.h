/*
 * Filter types that hold no settings: the arguments of their factory, constructor and tint are
 * accepted and ignored.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace lumen::filters {

// Filters are kept by display objects but nothing draws them.
class FragmentFilter : public foundation::Object {
 public:
  virtual void dispose() {}
};

class BlurFilter : public FragmentFilter {
 public:
  static std::shared_ptr<BlurFilter> createGlow(std::uint32_t = 0xffff00, float = 1, float = 1, float = 0.5f) {
    return std::make_shared<BlurFilter>();
  }
};

class ColorMatrixFilter : public FragmentFilter {
 public:
  // Declared because the template constructor below suppresses the implicit default one.
  ColorMatrixFilter() = default;
  template <class M>
  explicit ColorMatrixFilter(const M&) {}
  // Returns the filter itself so that calls can be chained.
  ColorMatrixFilter* tint(std::uint32_t, float = 1) { return this; }
};

}  // namespace lumen::filters
