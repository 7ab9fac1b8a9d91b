#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::data {
class Poster;
}

namespace vantrel::game::timeline::actions::view {

// Stands in for the collected poster's flight to the goals panel: it carries
// the poster and draws nothing yet.
class PosterFlyAction : public BaseActionView {
 public:
  explicit PosterFlyAction(std::shared_ptr<data::Poster> poster);
  ~PosterFlyAction() override;

  const std::shared_ptr<data::Poster>& poster() const { return _poster; }

 private:
  std::shared_ptr<data::Poster> _poster;
};

}  // namespace vantrel::game::timeline::actions::view
