#pragma once

namespace clay {

/// Registers the UI's component types and enumerations (module "clay") and the sprite atlas loader.
void RegisterUITypes();

}  // namespace clay
