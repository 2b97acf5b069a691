#pragma once
// A patrol car of the city map: it drives along the navigation mesh to the crime it is given,
// shows the route still ahead, slows in turns, and solves that crime (and no other) on touching it,
// then reports itself ready with GameplayEvents::CopCarReady. Main thread only.

#include "game/modes/citymap/CityCrime.h"
#include "game/modes/citymap/CityElement.h"
#include "platform/engine/Ref.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/render/LineRenderer.h"

class CopCar : public CityElement {
public:
    // Template settings.
    void SetParts(engine::NavMeshAgent* agent, engine::LineRenderer* route);

    void SetCrime(CityCrime* crime);
    [[nodiscard]] CityCrime* Crime() const noexcept { return m_crime.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    // A crime given to a car already touching it is solved too.
    void OnTriggerStay(engine::Collider* other) override;

private:
    void Touch(engine::Collider* other);

    engine::Ref<engine::NavMeshAgent> m_navMeshAgent;
    engine::Ref<engine::LineRenderer> m_lineRenderer;
    // Below this dot product of the heading and the facing the car is turning.
    float m_slowDot = 0.7f;
    float m_turnSpeed = 0.1f;
    engine::Ref<CityCrime> m_crime;
    float m_startingSpeed = 0.0f;
};
