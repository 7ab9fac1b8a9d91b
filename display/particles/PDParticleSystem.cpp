/*
 * Reads a particle emitter's settings from XML and uses them to start and move its particles.
 * parseConfig fills the settings and initFromConfig passes the texture, rate and capacity to Init;
 * the ConfigOnly constructor stops after parsing. initParticle draws a particle's starting values
 * and turns each start and end pair into a change per second, which advanceParticle then applies
 * step by step. The emitter type picks one of two motion models, and initParticle prepares both.
 * Angles are kept in radians.
 */
#include "display/particles/PDParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/particles/PDParticle.h"
#include "display/textures/LumenTexture.h"
#include "foundation/errors/ArgumentError.h"
#include "host/engine/Random.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/XmlDocument.h"

namespace lumen::particles {

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;

using host::engine::XmlDocument;
using host::engine::XmlElement;

// Takes the first element of that name; later ones are ignored. A missing one throws, so
// parseConfig has no defaults to fall back on.
XmlElement element(const XmlDocument& doc, std::string_view name) {
  auto found = doc.getElementsByTagName(name);
  if (found.empty())
    throw vantrel::misc::XMLParseError("Particle configuration lacks the element " + std::string(name));
  return found.front();
}

// The number must fill the attribute apart from white space around it: "1.5 " is read as 1.5,
// while "1.5px" and an empty text throw.
float number(const XmlElement& e, std::string_view attribute) {
  const char* text = e.getAttribute(attribute);
  if (text == nullptr)
    throw vantrel::misc::XMLParseError("Particle configuration element " + std::string(e.name()) + " lacks \"" +
                                       std::string(attribute) + "\"");
  char* end = nullptr;
  const float value = std::strtof(text, &end);
  while (end != nullptr && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
  if (end == text || end == nullptr || *end != '\0')
    throw vantrel::misc::XMLParseError("Particle configuration value does not parse: " + std::string(text));
  return value;
}

float value(const XmlDocument& doc, std::string_view name) { return number(element(doc, name), "value"); }

// Truncated, clamped into the int range (NaN gives 0).
int integer(float v) {
  if (!(v == v)) return 0;
  // This is the largest float below 2 to the power 31. Converting a float outside the int range is
  // undefined in C++, so the limits must come before the cast.
  if (v >= 2147483520.0f) return 2147483520;
  if (v <= -2147483520.0f) return -2147483520;
  return static_cast<int>(v);
}

ColorArgb color(const XmlDocument& doc, std::string_view name) {
  const XmlElement e = element(doc, name);
  return ColorArgb(number(e, "red"), number(e, "green"), number(e, "blue"), number(e, "alpha"));
}

// Spreads the value evenly to both sides: 0.5 with variance 0.2 runs from 0.3 to 0.7 as the random
// number goes from 0 to 1. A variance of 0 draws no random number. The result is not clamped here.
float variedChannel(float value, float variance) {
  return variance != 0 ? value + variance * (2 * host::engine::Random::value() - 1) : value;
}

}  // namespace

// Maps the configuration's blend codes to the engine's factors. The results follow no order, so a
// table is needed: 0x302 gives 5 and 0x303 gives 10. A code outside the list throws.
int PDParticleSystem::blendFactorFromCode(int code) {
  switch (code) {
    case 0: return 0;
    case 1: return 1;
    case 0x300: return 3;
    case 0x301: return 6;
    case 0x302: return 5;
    case 0x303: return 10;
    case 0x304: return 7;
    case 0x305: return 8;
    case 0x306: return 2;
    case 0x307: return 4;
    default:
      throw foundation::errors::ArgumentError("unsupported blending function: " + std::to_string(code),
                                              "PDParticleSystem");
  }
}

PDParticleSystem::PDParticleSystem(std::string_view config, TexturePtr texture_) {
  parseConfig(config);
  initFromConfig(std::move(texture_));
}

PDParticleSystem::PDParticleSystem(std::string_view config, ConfigOnly) { parseConfig(config); }

void PDParticleSystem::initFromConfig(TexturePtr texture_) {
  // The count is clamped as maxNumParticles(int) clamps it, so that a wild
  // configuration cannot ask for an emission rate no frame can spend.
  mMaxNumParticles = std::min(MAX_NUM_PARTICLES, mMaxNumParticles);
  // Capacity divided by lifespan is the rate that keeps the system full: 100 particles living 2
  // seconds need 50 per second. This relies on parseConfig having run, as it sets both numbers.
  Init(std::move(texture_), static_cast<float>(mMaxNumParticles) / mLifespan, mMaxNumParticles, mMaxNumParticles);
}

// The fields are written as they are read, so an element that throws leaves the earlier ones
// already changed.
void PDParticleSystem::parseConfig(std::string_view config) {
  const XmlDocument doc(config);
  const XmlElement spread = element(doc, "sourcePositionVariance");
  mEmitterXVariance = number(spread, "x");
  mEmitterYVariance = number(spread, "y");
  const XmlElement gravity = element(doc, "gravity");
  mGravityX = number(gravity, "x");
  mGravityY = number(gravity, "y");
  mEmitterType = integer(value(doc, "emitterType"));
  mMaxNumParticles = integer(value(doc, "maxParticles"));
  // The lower limit keeps the emission rate, which divides by the lifespan, finite.
  mLifespan = std::max(0.01f, value(doc, "particleLifeSpan"));
  mLifespanVariance = value(doc, "particleLifespanVariance");
  mStartSize = value(doc, "startParticleSize");
  mStartSizeVariance = value(doc, "startParticleSizeVariance");
  mEndSize = value(doc, "finishParticleSize");
  // This name starts with a capital F, unlike the ones around it, and must match the configuration
  // as written.
  mEndSizeVariance = value(doc, "FinishParticleSizeVariance");
  // The configuration gives degrees: 90 is stored as about 1.5708.
  mEmitAngle = value(doc, "angle") * DEG_TO_RAD;
  mEmitAngleVariance = value(doc, "angleVariance") * DEG_TO_RAD;
  mStartRotation = value(doc, "rotationStart") * DEG_TO_RAD;
  mStartRotationVariance = value(doc, "rotationStartVariance") * DEG_TO_RAD;
  mEndRotation = value(doc, "rotationEnd") * DEG_TO_RAD;
  mEndRotationVariance = value(doc, "rotationEndVariance") * DEG_TO_RAD;
  mSpeed = value(doc, "speed");
  mSpeedVariance = value(doc, "speedVariance");
  mRadialAcceleration = value(doc, "radialAcceleration");
  mRadialAccelerationVariance = value(doc, "radialAccelVariance");
  mTangentialAcceleration = value(doc, "tangentialAcceleration");
  mTangentialAccelerationVariance = value(doc, "tangentialAccelVariance");
  mMaxRadius = value(doc, "maxRadius");
  mMaxRadiusVariance = value(doc, "maxRadiusVariance");
  mMinRadius = value(doc, "minRadius");
  mMinRadiusVariance = value(doc, "minRadiusVariance");
  mRotatePerSecond = value(doc, "rotatePerSecond") * DEG_TO_RAD;
  mRotatePerSecondVariance = value(doc, "rotatePerSecondVariance") * DEG_TO_RAD;
  mStartColor = color(doc, "startColor");
  mStartColorVariance = color(doc, "startColorVariance");
  mEndColor = color(doc, "finishColor");
  mEndColorVariance = color(doc, "finishColorVariance");
  // The code is read as a float and truncated before the lookup, so 770 reaches the table as
  // 0x302.
  mBlendFactorSource = blendFactorFromCode(integer(value(doc, "blendFuncSource")));
  mBlendFactorDestination = blendFactorFromCode(integer(value(doc, "blendFuncDestination")));
}

// Reads the capacity back from mMaxCapacity instead of using value, so the count and the rate
// match what maxCapacity accepted.
void PDParticleSystem::maxNumParticles(int value) {
  maxCapacity(value);
  mMaxNumParticles = mMaxCapacity;
  mEmissionRate = static_cast<float>(mMaxNumParticles) / mLifespan;
}

// Leaves mEmissionRate as it is; the new lifespan counts for particles initialised from now on.
void PDParticleSystem::lifespan(float value) { mLifespan = std::max(0.01f, value); }

std::unique_ptr<Particle> PDParticleSystem::createParticle() { return std::make_unique<PDParticle>(); }

void PDParticleSystem::initParticle(Particle& aParticle) {
  // The cast relies on createParticle, which makes nothing but PDParticle objects.
  auto& p = static_cast<PDParticle&>(aParticle);
  const float lifespan = varied(mLifespan, mLifespanVariance);
  p.currentTime = 0;
  p.totalTime = lifespan > 0 ? lifespan : 0;
  // Ends before the divisions by lifespan below. Such a particle has a total time of 0, and its
  // other fields keep their earlier values.
  if (lifespan <= 0) return;
  p.x = varied(mEmitterX, mEmitterXVariance);
  p.y = varied(mEmitterY, mEmitterYVariance);
  // The start point is the emitter's centre, not the varied position above, so radial acceleration
  // points away from the centre even for particles born off to one side.
  p.startX = mEmitterX;
  p.startY = mEmitterY;
  const float angle = varied(mEmitAngle, mEmitAngleVariance);
  const float speed = varied(mSpeed, mSpeedVariance);
  p.velocityX = speed * std::cos(angle);
  p.velocityY = speed * std::sin(angle);
  // The radius runs from the maximum to the minimum: 100 down to 20 over 2 seconds is a change of
  // -40 per second.
  const float startRadius = varied(mMaxRadius, mMaxRadiusVariance);
  const float endRadius = varied(mMinRadius, mMinRadiusVariance);
  p.emitRadius = startRadius;
  p.emitRadiusDelta = (endRadius - startRadius) / lifespan;
  // A second draw from the same range, independent of the angle used for the velocity.
  p.emitRotation = varied(mEmitAngle, mEmitAngleVariance);
  p.emitRotationDelta = varied(mRotatePerSecond, mRotatePerSecondVariance);
  p.radialAcceleration = varied(mRadialAcceleration, mRadialAccelerationVariance);
  p.tangentialAcceleration = varied(mTangentialAcceleration, mTangentialAccelerationVariance);
  const float startSize = std::max(0.1f, varied(mStartSize, mStartSizeVariance));
  const float endSize = std::max(0.1f, varied(mEndSize, mEndSizeVariance));
  const float textureWidth = mTexture->width();
  // Scale is size relative to the texture width. With a width of 32, a start size of 64 and an end
  // size of 32 over 2 seconds, it starts at 2 and changes by -0.5 per second, ending at 1.
  p.scale = startSize / textureWidth;
  p.scaleDelta = (endSize - startSize) / lifespan / textureWidth;
  ColorArgb& start = p.colorArgb;
  start.red = variedChannel(mStartColor.red, mStartColorVariance.red);
  start.green = variedChannel(mStartColor.green, mStartColorVariance.green);
  start.blue = variedChannel(mStartColor.blue, mStartColorVariance.blue);
  start.alpha = variedChannel(mStartColor.alpha, mStartColorVariance.alpha);
  // The end colour exists only to work out the change per second; the particle stores the start
  // colour and the deltas.
  ColorArgb end;
  end.red = variedChannel(mEndColor.red, mEndColorVariance.red);
  end.green = variedChannel(mEndColor.green, mEndColorVariance.green);
  end.blue = variedChannel(mEndColor.blue, mEndColorVariance.blue);
  end.alpha = variedChannel(mEndColor.alpha, mEndColorVariance.alpha);
  p.colorArgbDelta = ColorArgb((end.red - start.red) / lifespan, (end.green - start.green) / lifespan,
                               (end.blue - start.blue) / lifespan, (end.alpha - start.alpha) / lifespan);
  const float startRotation = varied(mStartRotation, mStartRotationVariance);
  const float endRotation = varied(mEndRotation, mEndRotationVariance);
  p.rotation = startRotation;
  p.rotationDelta = (endRotation - startRotation) / lifespan;
}

void PDParticleSystem::advanceParticle(Particle& aParticle, float time) {
  auto& p = static_cast<PDParticle&>(aParticle);
  // Cuts the last step to the time left: with 1.9 of 2 seconds used, a step of 0.5 becomes 0.1.
  // The deltas thus stop at the end values instead of running past them.
  const float dt = std::min(time, p.totalTime - p.currentTime);
  p.currentTime += dt;
  if (mEmitterType == EMITTER_TYPE_RADIAL) {
    p.emitRotation += p.emitRotationDelta * dt;
    p.emitRadius += p.emitRadiusDelta * dt;
    // Placed afresh from the emitter's current position, so these particles move along with the
    // emitter; in the other branch they keep the start point they were given. The offset is
    // subtracted, so rotation 0 with radius 10 lies 10 to the left.
    p.x = mEmitterX - std::cos(p.emitRotation) * p.emitRadius;
    p.y = mEmitterY - std::sin(p.emitRotation) * p.emitRadius;
  } else {
    const float dx = p.x - p.startX, dy = p.y - p.startY;
    // The lower limit avoids a division by 0 for a particle still on its start point. There rx and
    // ry are 0, and gravity alone acts on it.
    const float d = std::max(std::sqrt(dx * dx + dy * dy), 0.01f);
    const float rx = dx / d, ry = dy / d;
    // The tangential part uses the outward direction turned by a quarter, (-ry, rx), hence the
    // minus here and the plus in the next line.
    p.velocityX += dt * (rx * p.radialAcceleration + mGravityX - ry * p.tangentialAcceleration);
    p.velocityY += dt * (ry * p.radialAcceleration + mGravityY + rx * p.tangentialAcceleration);
    // Uses the velocity just updated, so this step's acceleration already shows in the position.
    p.x += dt * p.velocityX;
    p.y += dt * p.velocityY;
  }
  p.scale += p.scaleDelta * dt;
  p.rotation += p.rotationDelta * dt;
  p.colorArgb.red += p.colorArgbDelta.red * dt;
  p.colorArgb.green += p.colorArgbDelta.green * dt;
  p.colorArgb.blue += p.colorArgbDelta.blue * dt;
  p.colorArgb.alpha += p.colorArgbDelta.alpha * dt;
  // Points into the particle itself, so the pointer is good only as long as this object lives.
  p.color = &p.colorArgb;
  p.alpha = p.colorArgb.alpha;
}

}  // namespace lumen::particles
