#pragma once
// The effects the engine's table binds besides the stone and swipe
// explosions. Their timings are rules of play and complete here.
#include "vantrel/graphics/effects/AmberEffect.h"
#include "vantrel/graphics/effects/CellEffects.h"
#include "vantrel/graphics/effects/EffectInkElement.h"
#include "vantrel/graphics/effects/BonusExplosions.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"
#include "vantrel/graphics/effects/EffectTriger.h"
#include "vantrel/graphics/effects/NetEffect.h"
#include "vantrel/graphics/effects/SandEffect.h"
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "vantrel/graphics/effects/SpecialStoneEffects.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"
