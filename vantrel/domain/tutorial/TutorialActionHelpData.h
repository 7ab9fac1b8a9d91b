#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/domain/tutorial/TutorialHelpStone.h"

namespace vantrel::domain::tutorial {

// The chain of stones a swipe lesson shows: the first stone, then the rest in order.
class TutorialActionHelpData : public foundation::Object {
 public:
  void parse(TutorialReader& reader);

  std::shared_ptr<TutorialHelpStone> stone = std::make_shared<TutorialHelpStone>();
  std::vector<std::shared_ptr<TutorialHelpStone>> stones;
};

}  // namespace vantrel::domain::tutorial
