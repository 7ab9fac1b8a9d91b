#include "vantrel/game/PrepareEffectData.h"
