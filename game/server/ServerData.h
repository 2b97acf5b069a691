#pragma once
// A record answered by a server as JSON, read by field name: members the record lacks are ignored,
// fields the text lacks keep their defaults. Each kind of record parses its own type, so an object
// of a kind serves as the pattern for reading answers of that kind.

#include <memory>
#include <string_view>

#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"

class ServerData {
public:
    ServerData() = default;
    ServerData(const ServerData&) = default;
    ServerData& operator=(const ServerData&) = default;
    virtual ~ServerData() = default;

    // A new record of this kind read from the text; null when the text is not a JSON object.
    [[nodiscard]] virtual std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const;

    // No fields of its own (written out, as the macro would leave its visitor unused).
    template <typename Visitor>
    void ZrVisitFields(Visitor&& /*visit*/) {}
    template <typename Visitor>
    void ZrVisitFields(Visitor&& /*visit*/) const {}

protected:
    template <engine::Record T>
    [[nodiscard]] static std::shared_ptr<ServerData> Parse(std::string_view json) {
        const engine::ParsedJson parsed = engine::RecordJson::Parse(json);
        if (!parsed.ok() || !parsed.value.is_object()) return nullptr;
        auto record = std::make_shared<T>();
        (void)engine::RecordJson::Overlay(*record, parsed.value);
        return record;
    }
};
