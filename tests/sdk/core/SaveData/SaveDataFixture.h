#pragma once
// A save data test on a real preferences file in a private folder, with the logger's lines kept.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"

namespace zrtest {

class SaveDataFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::PlayerPrefs::Open(m_prefsFile);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        EngineTest::TearDown();
    }

    [[nodiscard]] bool Logged(std::string_view part) const { return m_sdkLog.Contains(part); }
    // The bucket keys named by the logged lines that contain marker, in logging order.
    [[nodiscard]] std::vector<std::string> BucketsLogged(std::string_view marker) const {
        std::vector<std::string> keys;
        for (const std::string& line : m_sdkLog.Lines()) {
            const std::size_t at = line.find(marker);
            const std::size_t start = line.find("Bucket '");
            if (at == std::string::npos || start == std::string::npos) continue;
            const std::size_t keyStart = start + std::string_view("Bucket '").size();
            keys.push_back(line.substr(keyStart, line.find('\'', keyStart) - keyStart));
        }
        return keys;
    }

    TempFolder m_folder;
    std::filesystem::path m_prefsFile = m_folder.Path() / "prefs.db";
    SdkLogCapture m_sdkLog;
};

}  // namespace zrtest
