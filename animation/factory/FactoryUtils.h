#pragma once

namespace rig::factory {

// Stands in for factory helpers that nothing uses yet.
class FactoryUtils {};

}  // namespace rig::factory
