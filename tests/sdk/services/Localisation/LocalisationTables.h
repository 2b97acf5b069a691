#pragma once
// Localisation tables written into a private resources folder, for the localisation tests.

#include <string>
#include <string_view>

#include "tests/support/TempAssetsFolder.h"

namespace zrtest {

class LocalisationTables {
public:
    // The table resource "Configs/Localisation/Localisation_<resourceId>" with that whole content.
    void WriteFile(std::string_view resourceId, std::string_view content) const {
        m_assets.Write("Configs/Localisation/Localisation_" + std::string(resourceId) + ".txt", content);
    }
    // A table whose "text" member is `textJson`.
    void Write(std::string_view resourceId, std::string_view locale, int version, std::string_view textJson) const {
        WriteFile(resourceId, R"({"locale": ")" + std::string(locale) + R"(", "version": )" + std::to_string(version) +
                                  R"(, "text": )" + std::string(textJson) + "}");
    }
    // A table that names itself: its text "Table.Name" is the resource id.
    void WriteNamed(std::string_view resourceId) const {
        Write(resourceId, resourceId, 1, R"({"Table": {"Name": ")" + std::string(resourceId) + R"("}})");
    }

private:
    TempAssetsFolder m_assets;
};

}  // namespace zrtest
