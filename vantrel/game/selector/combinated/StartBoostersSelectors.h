#pragma once
#include "vantrel/game/selector/combinated/SquareSelectors.h"

namespace vantrel::game::selector::combinated {

// Where the start boosters go: as for squares, without the columns, the
// platform switches and the camera; the parameters are not used.
class StartBoostersSelectors : public SquareSelectors {
 public:
  StartBoostersSelectors();
  ~StartBoostersSelectors() override;
  Selectors getSelectors(const SelectorParams* params) override;


 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::selector::combinated
