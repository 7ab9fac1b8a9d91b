#pragma once
#include <cstdint>
#include <string>

#include "foundation/Object.h"

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::fuuu {

// What is left of one goal: the goal's icon key and a count.
class FuuuLeftData : public foundation::Object {
 public:
  FuuuLeftData(const requirements::LevelRequirement& requirement, std::int32_t count);
  ~FuuuLeftData() override;

  const std::string& id() const { return _id; }
  std::int32_t count() const { return _count; }

 private:
  std::string _id;
  std::int32_t _count;
};

}  // namespace vantrel::game::fuuu
