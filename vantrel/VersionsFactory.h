#pragma once
#include "vantrel/loader/VersionsFactory.h"

namespace vantrel {
using loader::VersionsFactory;
}
