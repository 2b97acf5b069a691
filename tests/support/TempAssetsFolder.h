#pragma once
// A resources folder of its own for one test: Resources reads from it while it lives, and it is
// removed with everything written into it afterwards.

#include <filesystem>
#include <string_view>

namespace zrtest {

class TempAssetsFolder {
public:
    TempAssetsFolder();
    ~TempAssetsFolder();
    TempAssetsFolder(const TempAssetsFolder&) = delete;
    TempAssetsFolder& operator=(const TempAssetsFolder&) = delete;

    // Writes a file under the resources folder ("Levels/Level01.json"), making its folders.
    void Write(const std::filesystem::path& relativePath, std::string_view content) const;

    // Resources() is <temporary folder>/Resources; Outside() is the temporary folder, where a test
    // plants the files that a path escaping the resources folder would reach.
    [[nodiscard]] const std::filesystem::path& Resources() const noexcept { return m_resources; }
    [[nodiscard]] std::filesystem::path Outside() const { return m_resources.parent_path(); }

private:
    std::filesystem::path m_previousRoot;
    std::filesystem::path m_resources;
};

}  // namespace zrtest
