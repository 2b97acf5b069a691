/*
 * Turns the agent's state into what the player sees: Update copies the path's corners into the
 * line and picks the agent's speed. SetCrime opens a job and Touch closes it, with m_crime marking
 * an open one. Without a crime, Update hides the line and leaves the speed alone.
 */
#include "game/modes/citymap/CopCar.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"

void CopCar::SetParts(engine::NavMeshAgent* agent, engine::LineRenderer* route) {
    m_navMeshAgent = agent;
    m_lineRenderer = route;
}

void CopCar::Start() {
    if (m_navMeshAgent) m_navMeshAgent->SetEnabled(true);
}

void CopCar::SetCrime(CityCrime* crime) {
    m_crime = crime;
    if (!m_navMeshAgent || !crime) return;
    (void)m_navMeshAgent->SetDestination(crime->transform()->position());
    m_startingSpeed = m_navMeshAgent->speed();
}

void CopCar::Update() {
    if (!m_navMeshAgent) return;
    if (!m_navMeshAgent->hasPath() || !m_crime) {
        if (m_lineRenderer) m_lineRenderer->SetEnabled(false);
        return;
    }
    if (m_lineRenderer) {
        m_lineRenderer->SetEnabled(true);
        m_lineRenderer->SetPositions(m_navMeshAgent->path().corners());
    }
    const engine::Vector3 velocity = m_navMeshAgent->velocity();
    // A standing car has no direction to normalize, so it counts as facing its course. The 0.7
    // limit is about 45 degrees off.
    const float dot = glm::length(velocity) > 0.0f ? glm::dot(glm::normalize(velocity), transform()->forward()) : 1.0f;
    m_navMeshAgent->SetSpeed(dot < m_slowDot ? m_turnSpeed : m_startingSpeed);
}

void CopCar::OnTriggerEnter(engine::Collider* other) { Touch(other); }

void CopCar::OnTriggerStay(engine::Collider* other) { Touch(other); }

void CopCar::Touch(engine::Collider* other) {
    if (!other || !m_crime || other->gameObject()->GetComponent<CityCrime>() != m_crime.Get()) return;
    CityCrime* crime = m_crime.Get();
    // Cleared before the event, in which the manager may already give this car its next crime.
    m_crime = nullptr;
    crime->Solved();
    GameplayEvents::SendCopCarReadyEvent(this);
}
