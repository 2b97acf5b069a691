#pragma once
// Beside a screen: which transition the screen plays against each kind of neighbouring screen, by
// the neighbour's full type name, with a generic transition for every other neighbour.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/UserInterface/ScreenTransitionData.h"

namespace ZRUserInterface {

class Screen;

class ScreenTransitions : public engine::MonoBehaviour {
public:
    struct SpecificTransition {
        std::string screenTypeString;  // "ZRGameplay.StartScreen"; empty text never matches
        std::shared_ptr<const ScreenTransitionData> transition;
    };

    [[nodiscard]] const std::shared_ptr<const ScreenTransitionData>& GenericTransition() const noexcept {
        return m_genericTransition;
    }
    void SetGenericTransition(std::shared_ptr<const ScreenTransitionData> transition) {
        m_genericTransition = std::move(transition);
    }
    [[nodiscard]] const std::vector<SpecificTransition>& GetSpecificTransitions() const noexcept {
        return m_specificTransitions;
    }
    // Filled by the screen's template; the first entry that matches wins.
    void SetSpecificTransitions(std::vector<SpecificTransition> transitions) {
        m_specificTransitions = std::move(transitions);
    }

    // The first specific transition for the screen's class, else the generic one (also for no screen).
    [[nodiscard]] std::shared_ptr<const ScreenTransitionData> GetTransitionTo(const Screen* screen) const;

private:
    std::shared_ptr<const ScreenTransitionData> m_genericTransition;
    std::vector<SpecificTransition> m_specificTransitions;
};

}  // namespace ZRUserInterface
