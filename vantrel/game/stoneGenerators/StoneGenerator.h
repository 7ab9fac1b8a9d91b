#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace vantrel::game::stoneGenerators {

// The level's source of new stones. So far only the seeding of the stone
// stream at a level start; the choice of stones comes with stone generation.
class StoneGenerator : public foundation::Object {
 public:
  StoneGenerator();
  ~StoneGenerator() override;

  // Seeds the stone stream with the balance's own stone seed when it has
  // one, else with `seed`.
  virtual void initialize(std::int32_t seed);

 protected:
  std::shared_ptr<generators::RandomGenerator> _random;
  std::shared_ptr<FieldBuilderDO> _builderDO;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::stoneGenerators
