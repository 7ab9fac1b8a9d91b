#pragma once
#include "display/particles/Particle.h"

namespace lumen::particles {

// A particle of a Particle Designer system: its motion and change rates.
class PDParticle : public Particle {
 public:
  ColorArgb colorArgb, colorArgbDelta;
  float startX = 0, startY = 0;
  float velocityX = 0, velocityY = 0;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  float emitRadius = 0, emitRadiusDelta = 0;
  float emitRotation = 0, emitRotationDelta = 0;
  float rotationDelta = 0, scaleDelta = 0;
};

}  // namespace lumen::particles
