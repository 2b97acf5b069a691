#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace engine {
namespace {

// One finger's stay on the screen, from press to lift.
struct Contact {
    Touch touch;                     // as reported in the current frame
    Vector2 latest;                  // where the host last put the finger
    std::optional<TouchPhase> lift;  // Ended or Canceled, once the host has lifted the finger
    bool reported = false;           // reported in a frame yet
};

// One key: what the host last did to it, and the presses and releases frames have yet to read.
struct KeyState {
    bool hostDown = false;
    int unreadEdges = 0;  // alternating, starting with the opposite of `held`
    bool held = false;
    bool down = false;  // in this frame
    bool up = false;    // in this frame
};

constexpr std::array<std::string_view, KEY_CODE_COUNT> kKeyNames = {"A",  "Space", "Minus", "Escape", "F1", "F2",
                                                                    "F3", "F4",    "F5",    "F6",     "F7"};
constexpr float kPointerAxisPerPixel = 0.1f;

std::vector<Contact> s_contacts;  // in press order
std::vector<Touch> s_touches;
Vector3 s_mousePosition;
bool s_multiTouchEnabled = true;
std::array<KeyState, KEY_CODE_COUNT> s_keys;
std::set<std::string, std::less<>> s_unknownAxes;  // logged once each
bool s_axesReset = false;                          // until the next frame

[[nodiscard]] bool IsLifted(TouchPhase phase) noexcept {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The finger's contact that has not been lifted; there is at most one.
[[nodiscard]] Contact* DownContact(int fingerId) noexcept {
    const auto found = std::find_if(s_contacts.begin(), s_contacts.end(), [fingerId](const Contact& contact) {
        return contact.touch.fingerId == fingerId && !contact.lift;
    });
    return found == s_contacts.end() ? nullptr : &*found;
}

[[nodiscard]] Contact* DownContactOrLog(int fingerId, std::string_view action) {
    Contact* contact = DownContact(fingerId);
    if (!contact)
        Debug::LogError("Input: finger " + std::to_string(fingerId) + " is not down, so it cannot be " +
                        std::string(action) + "; ignored.");
    return contact;
}

void Lift(int fingerId, TouchPhase phase, std::string_view action) {
    if (Contact* contact = DownContactOrLog(fingerId, action)) contact->lift = phase;
}

// A contact whose finger still has an earlier touch listed waits for that touch to go.
[[nodiscard]] bool WaitsForEarlierTouch(std::vector<Contact>::const_iterator contact) {
    return std::any_of(s_contacts.cbegin(), contact, [fingerId = contact->touch.fingerId](const Contact& earlier) {
        return earlier.touch.fingerId == fingerId;
    });
}

void Advance(Contact& contact, float unscaledDeltaTime) {
    Touch& touch = contact.touch;
    touch.deltaPosition = contact.latest - touch.position;
    touch.position = contact.latest;
    touch.deltaTime = unscaledDeltaTime;
    if (contact.lift)
        touch.phase = *contact.lift;
    else
        touch.phase = touch.deltaPosition != Vector2{} ? TouchPhase::Moved : TouchPhase::Stationary;
}

[[nodiscard]] const Touch* FirstTouch() noexcept { return s_touches.empty() ? nullptr : &s_touches.front(); }

// Button 0 is the first touch; a phone has no other buttons.
template <typename PhaseTest>
[[nodiscard]] bool MouseButtonState(int button, PhaseTest test) noexcept {
    const Touch* first = FirstTouch();
    return button == 0 && first && test(first->phase);
}

[[nodiscard]] const KeyState* FindKey(KeyCode key) noexcept {
    const auto index = static_cast<std::size_t>(key);
    return index < s_keys.size() ? &s_keys[index] : nullptr;
}

void SetHostKey(KeyCode key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= s_keys.size()) {
        Debug::LogError("Input: " + std::to_string(index) + " is not a key code; ignored.");
        return;
    }
    KeyState& state = s_keys[index];
    if (state.hostDown == down) {
        Debug::LogError("Input: key " + std::string(kKeyNames[index]) + (down ? " is already down" : " is not down") +
                        "; the " + (down ? "press" : "release") + " is ignored.");
        return;
    }
    state.hostDown = down;
    ++state.unreadEdges;
}

// Each frame reads one press or release per key, so none is lost between two frames.
void AdvanceKeys() noexcept {
    for (KeyState& key : s_keys) {
        key.down = key.up = false;
        if (key.unreadEdges == 0) continue;
        --key.unreadEdges;
        key.held = !key.held;
        (key.held ? key.down : key.up) = true;
    }
}

}  // namespace

int Input::touchCount() noexcept { return static_cast<int>(s_touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw ZRCore::IndexOutOfRangeException("Touch index " + std::to_string(index) + " is out of range; " +
                                               std::to_string(touchCount()) + " touches this frame.");
    return s_touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() noexcept { return s_touches; }
bool Input::multiTouchEnabled() noexcept { return s_multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) noexcept { s_multiTouchEnabled = enabled; }

void Input::Reset() noexcept {
    s_contacts.clear();
    s_touches.clear();
    s_mousePosition = {};
    s_multiTouchEnabled = true;
    s_keys = {};
    s_unknownAxes.clear();
    s_axesReset = false;
}

Vector3 Input::mousePosition() noexcept { return s_mousePosition; }

bool Input::GetMouseButton(int button) noexcept {
    return MouseButtonState(button, [](TouchPhase phase) { return !IsLifted(phase); });
}

bool Input::GetMouseButtonDown(int button) noexcept {
    return MouseButtonState(button, [](TouchPhase phase) { return phase == TouchPhase::Began; });
}

bool Input::GetMouseButtonUp(int button) noexcept { return MouseButtonState(button, IsLifted); }

bool Input::GetKey(KeyCode key) noexcept {
    const KeyState* state = FindKey(key);
    return state && state->held;
}

bool Input::GetKeyDown(KeyCode key) noexcept {
    const KeyState* state = FindKey(key);
    return state && state->down;
}

bool Input::GetKeyUp(KeyCode key) noexcept {
    const KeyState* state = FindKey(key);
    return state && state->up;
}

float Input::GetAxis(std::string_view axisName) {
    const bool horizontal = axisName == "Mouse X";
    if (!horizontal && axisName != "Mouse Y") {
        if (s_unknownAxes.emplace(axisName).second)
            Debug::LogError("Input: the axis \"" + std::string(axisName) + "\" is not set up; it reads 0.");
        return 0.0f;
    }
    const Touch* first = FirstTouch();
    if (!first || s_axesReset) return 0.0f;
    return (horizontal ? first->deltaPosition.x : first->deltaPosition.y) * kPointerAxisPerPixel;
}

void Input::ResetInputAxes() noexcept { s_axesReset = true; }

void Input::PressFinger(int fingerId, const Vector2& position) {
    if (fingerId < 0) {
        Debug::LogError("Input: finger ids start at 0; the press of finger " + std::to_string(fingerId) +
                        " is ignored.");
        return;
    }
    if (DownContact(fingerId)) {
        Debug::LogError("Input: finger " + std::to_string(fingerId) + " is already down; the press is ignored.");
        return;
    }
    const Touch began{fingerId, position, Vector2{}, TouchPhase::Began, 0.0f, 1};
    s_contacts.push_back({began, position, std::nullopt, false});
}

void Input::MoveFinger(int fingerId, const Vector2& position) {
    if (Contact* contact = DownContactOrLog(fingerId, "moved")) contact->latest = position;
}

void Input::ReleaseFinger(int fingerId) { Lift(fingerId, TouchPhase::Ended, "released"); }
void Input::CancelFinger(int fingerId) { Lift(fingerId, TouchPhase::Canceled, "canceled"); }
void Input::PressKey(KeyCode key) { SetHostKey(key, true); }
void Input::ReleaseKey(KeyCode key) { SetHostKey(key, false); }

void Input::BeginFrame(float unscaledDeltaTime) {
    // Reported as lifted in the last frame: gone now.
    std::erase_if(s_contacts, [](const Contact& contact) { return contact.reported && IsLifted(contact.touch.phase); });

    for (auto contact = s_contacts.begin(); contact != s_contacts.end(); ++contact) {
        if (contact->reported)
            Advance(*contact, unscaledDeltaTime);
        else
            contact->reported = !WaitsForEarlierTouch(contact);  // reads as pressed: Began
    }

    // clear() keeps the capacity, so a frame without new fingers allocates nothing.
    s_touches.clear();
    for (const Contact& contact : s_contacts) {
        if (!contact.reported) continue;
        s_touches.push_back(contact.touch);
        if (!s_multiTouchEnabled) break;
    }
    if (const Touch* first = FirstTouch()) s_mousePosition = Vector3(first->position, 0.0f);
    AdvanceKeys();
    s_axesReset = false;
}

}  // namespace engine
