#pragma once
#include <string_view>

#include "display/particles/ColorArgb.h"
#include "display/particles/ParticleSystem.h"

namespace lumen::particles {

// A particle system configured from a Particle Designer XML text, with its
// gravity and radial emitters.
class PDParticleSystem : public ParticleSystem {
 public:
  static constexpr int EMITTER_TYPE_GRAVITY = 0;
  static constexpr int EMITTER_TYPE_RADIAL = 1;

  // A configuration that does not read throws vantrel::misc::XMLParseError;
  // an unknown blend code throws ArgumentError (id "PDParticleSystem").
  PDParticleSystem(std::string_view config, TexturePtr texture);

  std::unique_ptr<Particle> createParticle() override;
  void initParticle(Particle& particle) override;
  void advanceParticle(Particle& particle, float time) override;

  // The blend factor (numbered as BlendFactor) of an OpenGL blend code.
  static int blendFactorFromCode(int code);

  void maxNumParticles(int value);
  int maxNumParticles() const { return mMaxNumParticles; }
  void lifespan(float value);
  float lifespan() const { return mLifespan; }

  int mEmitterType = EMITTER_TYPE_GRAVITY;
  float mEmitterXVariance = 0, mEmitterYVariance = 0;
  int mMaxNumParticles = 0;
  float mLifespan = 0, mLifespanVariance = 0;
  float mStartSize = 0, mStartSizeVariance = 0;
  float mEndSize = 0, mEndSizeVariance = 0;
  float mEmitAngle = 0, mEmitAngleVariance = 0;
  float mStartRotation = 0, mStartRotationVariance = 0;
  float mEndRotation = 0, mEndRotationVariance = 0;
  float mSpeed = 0, mSpeedVariance = 0;
  float mGravityX = 0, mGravityY = 0;
  float mRadialAcceleration = 0, mRadialAccelerationVariance = 0;
  float mTangentialAcceleration = 0, mTangentialAccelerationVariance = 0;
  float mMaxRadius = 0, mMaxRadiusVariance = 0;
  float mMinRadius = 0, mMinRadiusVariance = 0;
  float mRotatePerSecond = 0, mRotatePerSecondVariance = 0;
  ColorArgb mStartColor, mStartColorVariance, mEndColor, mEndColorVariance;

 protected:
  // Reads the configuration only; the subclass runs initFromConfig itself,
  // so that its own initComponents is the one called.
  struct ConfigOnly {};
  PDParticleSystem(std::string_view config, ConfigOnly);
  void initFromConfig(TexturePtr texture);

 private:
  void parseConfig(std::string_view config);
};

}  // namespace lumen::particles
