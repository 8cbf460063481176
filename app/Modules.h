#pragma once
// The engine modules and game subsystems the runner starts with: their component types and frame hooks.

namespace engine {
class Engine;
}

namespace ventro {

/// Registers every module's component types; call once before the first scene loads.
void registerModules(engine::Engine& engine);
/// The engine's physics types, then each game subsystem's registration (its component types, dispatcher rows
/// and hand-overs), in order, and the drawers of the game tables.
void registerSubsystems();

}  // namespace ventro
