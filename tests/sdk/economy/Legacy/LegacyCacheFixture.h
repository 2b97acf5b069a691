#pragma once
// A legacy cache test: the economy services with the persistent data folder in the test's own
// folder, where the test writes cache files in their plain or compressed form.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/sdk/economy/Legacy/ObjectStreamWriter.h"
#include "tests/support/ZlibStream.h"

namespace zrtest {

// A cache holding one "bank" document with these balances.
[[nodiscard]] inline StreamBytes BankCache(const std::map<std::string, std::int32_t>& balances) {
    return LegacyCacheStream({{"bank-doc", {"ZRServer.Requests.Bank", "bank", balances, {}}}});
}
// The length, 32-bit little-endian, then gzip of the stream; by default the stream's length.
[[nodiscard]] inline StreamBytes Compressed(const StreamBytes& stream,
                                            std::optional<std::int32_t> statedLength = std::nullopt) {
    const auto length = static_cast<std::uint32_t>(statedLength.value_or(static_cast<std::int32_t>(stream.size())));
    StreamBytes file{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                     static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    const Bytes gzip = Deflate(std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()));
    file.insert(file.end(), gzip.begin(), gzip.end());
    return file;
}

class LegacyCacheFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        platform::Files::CreateDirectories(m_dataFolder);
        engine::Application::SetPersistentDataPath(m_dataFolder.string());
    }

    void WriteFile(std::string_view name, const StreamBytes& content) const {
        ASSERT_TRUE(platform::Files::WriteAllBytesAtomic(m_dataFolder / name, content));
    }

    std::filesystem::path m_dataFolder = m_folder.Path() / "data";
};

}  // namespace zrtest
