#pragma once
#include "display/particles/ColorArgb.h"

namespace lumen::particles {

// One particle of a pool. `color` names the colour drawn: the particle's own
// by default, a subclass may point it at another of its colours.
class Particle {
 public:
  Particle() = default;
  Particle(const Particle&) = delete;
  Particle& operator=(const Particle&) = delete;
  virtual ~Particle() = default;

  float x = 0, y = 0;
  float scale = 1;
  float rotation = 0;
  ColorArgb ownColor{1, 1, 1, 1};
  ColorArgb* color = &ownColor;
  float alpha = 1;
  float currentTime = 0, totalTime = 1;
};

}  // namespace lumen::particles
