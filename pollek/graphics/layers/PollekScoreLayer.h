#pragma once
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace pollek::graphics::layers {

// The title's praise: four combo banners from 2500, 5000, 7500 and 10000
// points.
class PollekScoreLayer : public vantrel::graphics::layers::ScoreLayer {
 public:
  static constexpr std::uint32_t COMBO_COLOR = 0xCC66FF;

  PollekScoreLayer();
  ~PollekScoreLayer() override;

  const Complements& getComplements() override;
};

}  // namespace pollek::graphics::layers
