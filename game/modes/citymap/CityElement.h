#pragma once
// Base of everything placed on the city map (crimes, cop cars, coins, territory walls): the radius
// around it inside which no new element is placed, and the nearest-element rule that the managers
// and their shared registry both follow. Main thread only.

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/MathTypes.h"

class AnimatorHelper;

class CityElement : public engine::MonoBehaviour {
public:
    [[nodiscard]] float Size() const noexcept { return m_size; }
    void SetSize(float size) noexcept { m_size = size; }

    // The element strictly nearest the position in straight-line distance: ties go to the one
    // earlier in the list; an empty list gives null.
    template <typename T>
    [[nodiscard]] static T* Nearest(const std::vector<T*>& elements, const engine::Vector3& position) {
        T* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (T* element : elements) {
            const float distance = glm::distance(element->transform()->position(), position);
            if (distance < best) {
                best = distance;
                nearest = element;
            }
        }
        return nearest;
    }

protected:
    // Plays the state and calls back when it has finished; at once without an animator.
    static void PlayThen(AnimatorHelper* animator, std::string_view state, std::function<void()> finished);

private:
    float m_size = 1.0f;
};
