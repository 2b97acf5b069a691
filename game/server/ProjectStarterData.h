#pragma once
// Settings of the project-starter tooling, as its server answers them: per-configuration project
// identities, tool tips of the desktop and editor tools, and the editor's window links.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/server/ServerData.h"
#include "platform/engine/records/Reflection.h"

struct ProjectConfigSettings {
    std::vector<std::string> configName;
    std::string companyName;
    std::string bundleIDAndroid;
    std::string bundleIDIOS;
    std::string projectDefinitions;
    bool generateNewKeyStore = false;
    ZR_FIELDS(configName, companyName, bundleIDAndroid, bundleIDIOS, projectDefinitions, generateNewKeyStore)
};

struct ToolTips {
    std::vector<std::string> toolTips;
    ZR_FIELDS(toolTips)
};

struct DesktopToolSettings {
    ToolTips desktopToolTips;
    ZR_FIELDS(desktopToolTips)
};

struct FacebookWindowSettings {
    std::string className;
    std::string link;
    ZR_FIELDS(className, link)
};

// The answer's "keystoreSettings" holds only "passSuffix", part of a keystore password: it is not
// read, so no record or log of the settings ever holds it.
struct EditorToolSettings {
    FacebookWindowSettings facebookWindowSettings;
    ToolTips editorToolTips;
    ZR_FIELDS(facebookWindowSettings, editorToolTips)
};

class ProjectStarterData : public ServerData {
public:
    [[nodiscard]] std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const override;

    std::vector<ProjectConfigSettings> projectConfigSettings;
    DesktopToolSettings desktopToolSettings;
    EditorToolSettings editorToolSettings;
    ZR_FIELDS(projectConfigSettings, desktopToolSettings, editorToolSettings)
};
