/*
 * Makes a uniquely named temporary folder, points the engine's resources root at a subfolder of
 * it, and undoes both at destruction.
 */
#include "tests/support/TempAssetsFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/engine/Resources.h"

namespace zrtest {
namespace fs = std::filesystem;

namespace {
fs::path MakeUniqueFolder() {
    std::string pattern = (fs::temp_directory_path() / "zr-assets-XXXXXX").string();
    // Replaces the X characters in place, so pattern then holds the real folder's path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    return pattern;
}
}  // namespace

// The old root is read before the body sets the new one, so the destructor can put it back.
TempAssetsFolder::TempAssetsFolder()
    : m_previousRoot(engine::Resources::Root()), m_resources(MakeUniqueFolder() / "Resources") {
    fs::create_directories(m_resources);
    engine::Resources::SetRoot(m_resources);
}

TempAssetsFolder::~TempAssetsFolder() {
    engine::Resources::SetRoot(m_previousRoot);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(Outside(), ignored);
}

void TempAssetsFolder::Write(const fs::path& relativePath, std::string_view content) const {
    const fs::path file = m_resources / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zrtest
