#include "pollek/graphics/layers/PollekScoreLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::graphics::layers {

using vantrel::graphics::layers::ComplementData;

PollekScoreLayer::PollekScoreLayer() = default;
PollekScoreLayer::~PollekScoreLayer() = default;

const PollekScoreLayer::Complements& PollekScoreLayer::getComplements() {
  static const ComplementData banners[] = {{1, 2500, "1", COMBO_COLOR},
                                           {2, 5000, "2", COMBO_COLOR},
                                           {3, 7500, "3", COMBO_COLOR},
                                           {4, 10000, "4", COMBO_COLOR}};
  static const Complements list = {&banners[0], &banners[1], &banners[2], &banners[3]};
  return list;
}

INJECT_EXTERNAL_CLASS(PollekScoreLayer, "com.tramlo.pollek.graphics.layers.PollekScoreLayer",
                      "com.tramlo.vantrel.graphics.layers.ScoreLayer", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::layers
