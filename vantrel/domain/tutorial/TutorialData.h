#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;
class TutorialStepData;

// One entry of the tutorial configuration.
class TutorialData : public foundation::Object {
 public:
  explicit TutorialData(int step = 0, int testAB = 0, int level = 0, int enable = 0,
                        std::shared_ptr<TutorialStepData> stepData = nullptr);
  ~TutorialData() override;
  void parse(TutorialReader& reader);

  // Takes part only when above 0.
  int enable = 0;
  int testAB = 0;
  int step = 0;
  int level = 0;
  std::shared_ptr<TutorialStepData> stepData;
  int id = 0;
};

}  // namespace vantrel::domain::tutorial
