#pragma once
#include <string>
#include <utility>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::social {

// A social post's text by key with its parameters; the posting code
// resolves it.
class PostingTranslation : public foundation::Object {
 public:
  explicit PostingTranslation(std::string key, foundation::Value params = {})
      : key(std::move(key)), params(std::move(params)) {}

  std::string key;
  foundation::Value params;
};

}  // namespace vantrel::social
