#include "game/debug/test.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/debug/meminfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::Vector2;

constexpr float LABEL_LEFT = 50.0f;
constexpr float LABEL_TOP = 10.0f;
constexpr float LABEL_STEP = 50.0f;
constexpr float LABEL_WIDTH = 450.0f;
constexpr float LABEL_HEIGHT = 40.0f;
constexpr float BUTTON_MARGIN = 10.0f;
constexpr int MOBILE_BUTTON_WIDTH = 100;
constexpr int MOBILE_BUTTON_HEIGHT = 35;

struct CountLabel {
    std::string_view name;
    std::int32_t meminfo::Counts::*count;
};

constexpr CountLabel COUNT_LABELS[] = {
    {"memtotal", &meminfo::Counts::memtotal},         {"memfree", &meminfo::Counts::memfree},
    {"memavailable", &meminfo::Counts::memavailable}, {"active", &meminfo::Counts::active},
    {"inactive", &meminfo::Counts::inactive},         {"memcache", &meminfo::Counts::memcache},
    {"swapcached", &meminfo::Counts::swapcached},     {"swaptotal", &meminfo::Counts::swaptotal},
    {"swapfree", &meminfo::Counts::swapfree},
};
static_assert(std::size(COUNT_LABELS) + 1 == test::LABEL_COUNT);

// A rectangle of the size whose corner sits at the offset from the parent's corner at the anchor.
engine::GameObject* AddRect(engine::GameObject* parent, std::string name, const Vector2& anchor, const Vector2& offset,
                            const Vector2& size) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return object;
}

engine::ui::Text* AddText(engine::GameObject* object, int fontSize) {
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetFontSize(fontSize);
    return text;
}

std::string CountText(std::string_view name, std::int32_t value, std::string_view colour) {
    return fmt::format("{}:\t\t<color={}>{}</color>", name, colour, value);
}

}  // namespace

void test::Start() {
    meminfo::getMemInfo();
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer) {
        isMobile = true;
        bx = MOBILE_BUTTON_WIDTH;
        by = MOBILE_BUTTON_HEIGHT;
    }
    guiStyle.fontSize = bstyle.fontSize = isMobile ? MOBILE_FONT_SIZE : DESKTOP_FONT_SIZE;
    BuildOverlay();
}

void test::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
    DrawLabels();
}

void test::BuildOverlay() {
    for (int i = 0; i < LABEL_COUNT; ++i) {
        engine::GameObject* label =
            AddRect(gameObject(), fmt::format("MemInfoLabel{}", i), {0.0f, 1.0f},
                    {LABEL_LEFT, -(LABEL_TOP + LABEL_STEP * static_cast<float>(i))}, {LABEL_WIDTH, LABEL_HEIGHT});
        m_labels[static_cast<std::size_t>(i)] = AddText(label, guiStyle.fontSize);
    }
    const float height = static_cast<float>(by);
    AddButton(GET_MEMINFO_BUTTON, BUTTON_MARGIN * 2.0f + height, [] { meminfo::getMemInfo(); });
    AddButton(GC_COLLECT_BUTTON, BUTTON_MARGIN, &meminfo::gc_Collect);
    DrawLabels();
}

void test::AddButton(std::string_view label, float bottom, void (*press)()) {
    engine::GameObject* object = AddRect(gameObject(), std::string(label), {0.0f, 0.0f}, {BUTTON_MARGIN, bottom},
                                         {static_cast<float>(bx), static_cast<float>(by)});
    m_buttonPresses.push_back(object->AddComponent<engine::ui::Button>()->onClick().Subscribe(press));
    AddText(object, bstyle.fontSize)->SetText(std::string(label));
}

void test::DrawLabels() {
    const meminfo::Counts& counts = meminfo::minf;
    for (std::size_t i = 0; i < std::size(COUNT_LABELS); ++i)
        if (m_labels[i]) m_labels[i]->SetText(CountText(COUNT_LABELS[i].name, counts.*COUNT_LABELS[i].count, "cyan"));
    if (m_labels.back()) m_labels.back()->SetText(CountText("Total Free", counts.memfree + counts.memcache, "lime"));
}
