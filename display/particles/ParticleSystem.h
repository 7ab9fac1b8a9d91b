#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/DisplayObject.h"
#include "display/particles/Particle.h"
#include "display/particles/VertexData.h"
#include "host/engine/Vector2.h"

namespace host::engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace host::engine

namespace lumen::textures {
class LumenTexture;
}

namespace lumen::particles {

// Emits, moves and fades many textured quads drawn as one mesh with one
// material. The pool holds every particle made so far; the first
// numParticles are alive, and a dead one swaps places with the last live one.
class ParticleSystem : public display::DisplayObject, public animation::IAnimatable {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;

  static constexpr int MAX_NUM_PARTICLES = 16383;
  // Emission steps one advanceTime call takes at most (the largest pool at
  // the shortest lifespan over the longest frame needs about 54,000).
  static constexpr int MAX_EMISSION_STEPS = 1 << 16;
  // The largest float: emission time that never runs out.
  static const float FOREVER;

  ParticleSystem();
  ~ParticleSystem() override;

  // --- virtual operations, in slot order ---
  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  void advanceTime(float time) override;
  virtual void initComponents();
  virtual void updateLayer();
  virtual std::unique_ptr<Particle> createParticle();
  virtual void initParticle(Particle& particle);
  virtual void advanceParticle(Particle& particle, float time);
  virtual void clear();

  // --- the rest ---
  // The two blend arguments are not used: the blend factor fields are.
  void Init(TexturePtr texture, float emissionRate, int initialCapacity = 128, int maxCapacity = 8192,
            int blendFactorSource = 1, int blendFactorDest = 10);
  void start(float duration = FOREVER);
  void stop(bool clearParticles = false);
  void populate(int count);
  bool isEmitting() const { return mEmissionTime > 0 && mEmissionRate > 0; }

  int capacity() const { return mVertexData.capacity(); }
  int numParticles() const { return mNumParticles; }
  int maxCapacity() const { return mMaxCapacity; }
  void maxCapacity(int value);
  float emissionRate() const { return mEmissionRate; }
  void emissionRate(float value) { mEmissionRate = value; }
  float emitterX() const { return mEmitterX; }
  void emitterX(float value) { mEmitterX = value; }
  float emitterY() const { return mEmitterY; }
  void emitterY(float value) { mEmitterY = value; }
  int blendFactorSource() const { return mBlendFactorSource; }
  void blendFactorSource(int value) { mBlendFactorSource = value; }
  int blendFactorDestination() const { return mBlendFactorDestination; }
  void blendFactorDestination(int value) { mBlendFactorDestination = value; }
  const TexturePtr& texture() const { return mTexture; }
  // Throws ArgumentError "Texture cannot be null" (id "PDParticle").
  void texture(TexturePtr value);
  const std::string& smoothing() const { return mSmoothing; }
  void smoothing(std::string value) { mSmoothing = std::move(value); }

  host::engine::Mesh& mesh() const { return *_mesh; }
  const std::shared_ptr<host::engine::Mesh>& meshPtr() const { return _mesh; }
  const std::shared_ptr<host::engine::Material>& material() const { return _material; }
  host::engine::MeshRenderer* renderer() const { return _renderer; }
  const VertexData& vertexData() const { return mVertexData; }
  // The pool, live particles first.
  Particle& particleAt(int index) const { return *mParticles[static_cast<std::size_t>(index)]; }
  float emissionTime() const { return mEmissionTime; }
  float frameTime() const { return mFrameTime; }

 protected:
  void raiseCapacity(int byAmount);
  static float varied(float value, float variance);

  TexturePtr mTexture;
  std::vector<std::unique_ptr<Particle>> mParticles;
  int mNumParticles = 0;
  int mMaxCapacity = 0;
  VertexData mVertexData;
  float mEmissionRate = 0;
  float mEmissionTime = 0;
  float mFrameTime = 0;
  float mEmitterX = 0, mEmitterY = 0;
  int mBlendFactorSource = 1;
  int mBlendFactorDestination = 10;
  std::string mSmoothing = "bilinear";
  std::shared_ptr<host::engine::Mesh> _mesh;
  std::shared_ptr<host::engine::Material> _material;
  host::engine::MeshFilter* _filter = nullptr;
  host::engine::MeshRenderer* _renderer = nullptr;
  std::array<host::engine::Vector2, 4> _uvs{};
  bool _hasUvs = false;
};

}  // namespace lumen::particles
