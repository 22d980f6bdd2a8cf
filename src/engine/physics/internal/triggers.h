#pragma once
// Trigger overlaps, found after each step by a contact test per trigger, and the enter, stay and exit
// messages that follow from comparing them with the step before.
namespace clay {
class PhysicsWorld;
namespace detail {

void ProcessTriggers(PhysicsWorld& world);
void ResetTriggers();

}  // namespace detail
}  // namespace clay
