#pragma once

#include <string>

#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

// "player_popup": a pop-up was shown and how it was closed. Pop-ups of one type share a join id.
class PlayerPopupSchema : public OpenSchema {
public:
    PlayerPopupSchema();
    explicit PlayerPopupSchema(const std::string& popupType);

    // The join key: the pop-up type.
    [[nodiscard]] std::string GetUniqueKeyForJoin() const override;

    void SetPopupType(const std::string& popupType);
    void SetCloseType(const std::string& closeType);
    // A non-empty close type has been accepted.
    [[nodiscard]] bool HasSetCloseType() const;
    void SetValue(int value);
    void SetAppActionID(const std::string& actionId);
};

}  // namespace ZRAnalytics::Analytics
