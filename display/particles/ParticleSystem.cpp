/*
 * Simulates a pool of particles and writes each live one as a quad into a vertex buffer that is
 * copied to one mesh. Init sets up the material and pool; start then opens an emission window, and
 * advanceTime ages, removes, emits and draws in that order. Subclasses change the motion through
 * createParticle, initParticle and advanceParticle. The pool and the vertex buffer grow and shrink
 * together in raiseCapacity, because capacity() is read from the buffer but used to index the
 * pool.
 */
#include "display/particles/ParticleSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "display/textures/LumenTexture.h"
#include "foundation/errors/ArgumentError.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Random.h"
#include "host/engine/SceneObject.h"

namespace lumen::particles {

const float ParticleSystem::FOREVER = FLT_MAX;

namespace {
// Half of the whole size, as an integer; sizes beyond the int range (or NaN)
// from a wild configuration are clamped rather than converted out of range.
int halfSize(float size) {
  // Only NaN differs from itself; it must be caught here because clamp would pass it on to the
  // integer conversion.
  if (!(size == size)) return 0;
  const float limit = 1073741824.0f;
  // The shift drops the odd pixel: a size of 15 gives 7, so the quad is drawn 14 wide.
  return static_cast<int>(std::clamp(size, -limit, limit)) >> 1;
}
}  // namespace

ParticleSystem::ParticleSystem() : _mesh(host::engine::Mesh::create()) { name("ParticleSystem"); }

ParticleSystem::~ParticleSystem() = default;

// Maps a random number in 0..1 to value ± variance: with 15 and 10, 0 gives 5, 0.5 gives 15 and 1
// gives 25.
float ParticleSystem::varied(float value, float variance) {
  return value + variance * (2 * host::engine::Random::value() - 1);
}

void ParticleSystem::Init(TexturePtr texture_, float emissionRate_, int initialCapacity, int maxCapacity_, int, int) {
  if (!texture_) throw foundation::errors::ArgumentError("texture must not be null", "PDParticle");
  if (!_material) {
    const auto& shared = texture_->getSharedMaterial("normal");
    // Works on a copy, so the blend modes set below and the destroy in dispose do not touch the
    // material shared through the texture.
    _material = shared ? shared->copy() : nullptr;
    if (_material) {
      _material->setInt("SrcMode", mBlendFactorSource);
      _material->setInt("DstMode", mBlendFactorDestination);
    }
    initComponents();
  }
  mTexture = std::move(texture_);
  // Pool and vertex buffer are emptied together, so raiseCapacity below starts from 0 and refills
  // both. It also needs mTexture and the new mMaxCapacity, hence its place at the end.
  mParticles.clear();
  mNumParticles = 0;
  mVertexData = VertexData(0);
  mEmissionRate = emissionRate_;
  mEmissionTime = 0;
  mFrameTime = 0;
  mEmitterX = mEmitterY = 0;
  mMaxCapacity = std::min(MAX_NUM_PARTICLES, maxCapacity_);
  raiseCapacity(initialCapacity);
}

void ParticleSystem::initComponents() {
  _filter = mSceneObject->addComponent<host::engine::MeshFilter>();
  _filter->setMesh(_mesh);
  _renderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  _renderer->setSharedMaterial(_material);
}

// Grows or shrinks by byAmount, held within 0 and mMaxCapacity. With 128 slots and a limit of 200,
// asking for 128 more adds just 72. A negative amount cuts from the tail, where the dead particles
// are, and lowers the live count if the cut goes deeper.
void ParticleSystem::raiseCapacity(int byAmount) {
  const int oldCapacity = capacity();
  const int newCapacity = std::max(0, std::min(mMaxCapacity, oldCapacity + byAmount));
  if (!_hasUvs && mTexture) {
    const auto& uvs = mTexture->getUVs();
    std::copy(uvs.begin(), uvs.end(), _uvs.begin());
    _hasUvs = true;
  }
  // A one-quad template carrying the texture coordinates; append stamps it into each new slot, so
  // advanceTime need only write positions and colours.
  VertexData one(1);
  for (int v = 0; v < 4; ++v) one.setTexCoords(v, _uvs[static_cast<std::size_t>(v)].x, _uvs[static_cast<std::size_t>(v)].y);
  if (newCapacity > oldCapacity) {
    mParticles.reserve(static_cast<std::size_t>(newCapacity));
    for (int i = oldCapacity; i < newCapacity; ++i) mParticles.push_back(createParticle());
    mVertexData.append(one, newCapacity - oldCapacity);
  } else if (newCapacity < oldCapacity) {
    mParticles.resize(static_cast<std::size_t>(newCapacity));
    mVertexData.rezize(newCapacity);
    mNumParticles = std::min(mNumParticles, newCapacity);
  }
}

void ParticleSystem::maxCapacity(int value) { mMaxCapacity = std::min(MAX_NUM_PARTICLES, value); }

void ParticleSystem::texture(TexturePtr value) {
  if (!value) throw foundation::errors::ArgumentError("Texture cannot be null", "PDParticle");
  mTexture = std::move(value);
}

void ParticleSystem::advanceTime(float time) {
  // Long frames are cut to 0.033 s, so after a stall the simulation slows down instead of jumping.
  time = std::min(time, 0.033f);
  for (int i = 0; i < mNumParticles;) {
    Particle& particle = *mParticles[static_cast<std::size_t>(i)];
    if (particle.currentTime < particle.totalTime) {
      advanceParticle(particle, time);
      ++i;
    } else {
      // The last live particle takes the dead one's slot and i stays put, so the swapped-in
      // particle is examined next. Swapping keeps the dead object in the pool for reuse.
      if (i != mNumParticles - 1)
        std::swap(mParticles[static_cast<std::size_t>(i)], mParticles[static_cast<std::size_t>(mNumParticles - 1)]);
      --mNumParticles;
    }
  }
  // A rate of 0 or below (or NaN) emits nothing: stepping the accumulator by
  // its inverse would never end the loop.
  if (mEmissionTime > 0 && mEmissionRate > 0) {
    const float step = 1.0f / mEmissionRate;
    // What is left from the previous call is zero or negative, which spaces births evenly across
    // frames. At 100 per second and a 0.025 s frame, births happen at 0.025, 0.015 and 0.005
    // remaining, and -0.005 carries over.
    mFrameTime += time;
    // A rate set beyond any pool needs more steps than a frame can afford, and
    // a step below the time's precision would never end the loop: past the
    // bound the rest of the frame's emission time is dropped.
    for (int steps = 0; mFrameTime > 0; ++steps) {
      if (steps == MAX_EMISSION_STEPS) {
        mFrameTime = 0;
        break;
      }
      if (mNumParticles < mMaxCapacity) {
        // Doubles the pool, for example 128 to 256, with raiseCapacity applying the limit; the 1
        // lets an empty pool grow.
        if (mNumParticles == capacity()) raiseCapacity(std::max(capacity(), 1));
        if (mNumParticles < capacity()) {
          Particle& particle = *mParticles[static_cast<std::size_t>(mNumParticles)];
          initParticle(particle);
          // A particle born with no lifetime is not counted as live, so the next step reuses its
          // slot.
          if (particle.totalTime > 0) {
            // Advanced by the frame time still left, so particles born in the same frame do not
            // start bunched together.
            advanceParticle(particle, mFrameTime);
            ++mNumParticles;
          }
        }
      }
      // Subtracted even when the pool is full, so missed births do not pile up and burst out
      // later.
      mFrameTime -= step;
    }
    if (mEmissionTime != FOREVER) mEmissionTime = std::max(0.0f, mEmissionTime - time);
  }
  const float w = mTexture ? mTexture->width() : 0, h = mTexture ? mTexture->height() : 0;
  for (int i = 0; i < mNumParticles; ++i) {
    const Particle& p = *mParticles[static_cast<std::size_t>(i)];
    const ColorArgb& c = *p.color;
    const std::uint32_t color = VertexData::packColor(c.red, c.green, c.blue, c.alpha);
    const int v = 4 * i;
    for (int k = 0; k < 4; ++k) mVertexData.setColor32(v + k, color);
    const float xo = static_cast<float>(halfSize(w * p.scale));
    const float yo = static_cast<float>(halfSize(h * p.scale));
    const float x = p.x, y = p.y;
    if (p.rotation != 0) {
      // Rotates the four corner offsets (±xo, ±yo) about the centre; the corner order matches the
      // unrotated branch and the indices built by VertexData.
      const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
      const float cx = xo * cs, sx = xo * sn, cy = yo * cs, sy = yo * sn;
      mVertexData.setPosition(v, x - cx + sy, y - sx - cy);
      mVertexData.setPosition(v + 1, x + cx + sy, y + sx - cy);
      mVertexData.setPosition(v + 2, x - cx - sy, y - sx + cy);
      mVertexData.setPosition(v + 3, x + cx - sy, y + sx + cy);
    } else {
      mVertexData.setPosition(v, x - xo, y - yo);
      mVertexData.setPosition(v + 1, x + xo, y - yo);
      mVertexData.setPosition(v + 2, x - xo, y + yo);
      mVertexData.setPosition(v + 3, x + xo, y + yo);
    }
  }
  if (mNumParticles > 0) mVertexData.toMesh(*_mesh, false);
}

std::unique_ptr<Particle> ParticleSystem::createParticle() { return std::make_unique<Particle>(); }

void ParticleSystem::initParticle(Particle& particle) {
  particle.x = mEmitterX;
  particle.y = mEmitterY;
  particle.currentTime = 0;
  particle.totalTime = 1;
  particle.ownColor.internalFromRgb(static_cast<std::uint32_t>(host::engine::Random::value() * 16777215));
  particle.color = &particle.ownColor;
}

void ParticleSystem::advanceParticle(Particle& particle, float time) {
  particle.y += time * 250;
  // Uses the age before this step: at 0.25 of a 1 s life, alpha is 0.75 and scale 0.25. totalTime
  // is the divisor and must not be 0.
  particle.alpha = 1 - particle.currentTime / particle.totalTime;
  particle.scale = 1 - particle.alpha;
  particle.currentTime += time;
}

void ParticleSystem::clear() { mNumParticles = 0; }

void ParticleSystem::start(float duration) {
  mSceneObject->setActive(true);
  // With a rate of 0 the emission time keeps its old value, so setting a rate afterwards does not
  // begin emission by itself.
  if (mEmissionRate != 0) mEmissionTime = duration;
}

void ParticleSystem::stop(bool clearParticles) {
  mSceneObject->setActive(false);
  mEmissionTime = 0;
  if (clearParticles) clear();
}

// Adds up to count particles at once, each advanced by a random part of its life so that the
// system looks already running. The count is cut to the room left under mMaxCapacity.
void ParticleSystem::populate(int count) {
  const int n = std::min(count, mMaxCapacity - mNumParticles);
  if (n <= 0) return;
  if (mNumParticles + n > capacity()) raiseCapacity(mNumParticles + n - capacity());
  const int available = std::min(n, capacity() - mNumParticles);
  for (int i = 0; i < available; ++i) {
    Particle& particle = *mParticles[static_cast<std::size_t>(mNumParticles + i)];
    initParticle(particle);
    advanceParticle(particle, host::engine::Random::value() * particle.totalTime);
  }
  mNumParticles += available;
}

void ParticleSystem::sortingLayer(int value) {
  mLayer = value;
  updateLayer();
}

void ParticleSystem::updateLayer() {
  if (_renderer) _renderer->setSortingLayerID(mLayer);
}

// Computes no bounds: result comes back as the caller passed it.
foundation::geom::Rectangle& ParticleSystem::getBounds(DisplayObject*, foundation::geom::Rectangle& result) {
  return result;
}

void ParticleSystem::dispose() {
  if (_material) _material->destroy();
  if (_mesh) _mesh->destroy();
  DisplayObject::dispose();
}

}  // namespace lumen::particles
