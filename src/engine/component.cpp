/*
 * Hands routines to the engine's one scheduler, naming this component as owner so that `StopAll`
 * can find them.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace lift {

RoutineId Component::StartRoutine(Routine routine) {
  return TheEngine().scheduler_.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { TheEngine().scheduler_.Stop(id); }

void Component::StopAllRoutines() { TheEngine().scheduler_.StopAll(*this); }

}  // namespace lift
