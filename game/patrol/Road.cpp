/*
 * Measures a road chunk between two marker transforms and, once awake, shifts the chunk by the
 * offset of each TooMuchZ event.
 */
#include "game/patrol/Road.h"

#include <cmath>
#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/patrol/Lane.h"
#include "game/patrol/TooMuchZ.h"

void Road::SetMarkers(engine::Transform* start, engine::Transform* end) noexcept {
    m_start = start;
    m_end = end;
}

void Road::SetLanes(std::vector<Lane*> lanes) { m_lanes.assign(lanes.begin(), lanes.end()); }

float Road::Length() const { return std::fabs(std::floor(GetEndPos().z - GetStartPos().z) - 1.0f); }

// Needs SetMarkers first, as do GetEndPos and Length, since the marker is read directly.
engine::Vector3 Road::GetStartPos() const { return m_start->position(); }

engine::Vector3 Road::GetEndPos() const { return m_end->position(); }

void Road::Awake() {
    m_tooMuchZ =
        GameplayEvents::TooMuchZ().Subscribe([this](float offset) { TooMuchZ::ShiftBack(*transform(), offset); });
}
