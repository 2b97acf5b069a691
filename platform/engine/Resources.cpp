/*
 * Finds, reads and caches the assets behind the load templates of the header. Those ask Cached
 * first, then ReadText or ReadRecordFile, and hand a loaded asset to Cache. The root folder and
 * the cache are the shared state, and changing the first empties the second. Text is looked for in
 * the written folder before the root, records in the root alone.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path& RootFolder() {
    static fs::path root = Resources::ShippedAssets() / "Resources";
    return root;
}

// Per type, then by path; the inner map looks paths up without copying them.
using AssetsByPath = std::map<std::string, std::shared_ptr<void>, std::less<>>;
// The pointers are untyped, so the type key is what makes the cast back in Find valid. One path
// may be cached under several types.
std::unordered_map<std::type_index, AssetsByPath>& Loaded() {
    static std::unordered_map<std::type_index, AssetsByPath> loaded;
    return loaded;
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// The content of a file that exists; nothing, silently, when there is no such file.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    // Opening at the end makes tellg give the size, and binary mode keeps that size equal to the
    // bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string content(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    // A file that did not open fails at seekg and is logged. An empty file passes, since reading
    // zero bytes succeeds, and gives an empty string rather than nothing.
    if (!in.seekg(0) || !in.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        Debug::LogError("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    return content;
}

// The file of the text asset at that path under the root: of two files that differ only by
// extension, the first by name wins, whatever the listing order.
std::optional<fs::path> FindTextFile(const fs::path& root, std::string_view path, std::string_view name) {
    // The path ends with the name, so cutting its length leaves the folder: "Levels/Level01" gives
    // "Levels/", and a path without a slash gives the root itself.
    const fs::path folder = root / path.substr(0, path.size() - name.size());
    std::optional<fs::path> chosen;
    std::error_code error;
    // A folder that does not exist sets the error code instead of throwing, so the loop is skipped
    // and nothing is found.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        // The stem loses only the last extension: "notes.en.txt" is found as "notes.en".
        if (file.stem().native() == name && it->is_regular_file(error) && (!chosen || file < *chosen)) chosen = file;
    }
    return chosen;
}
}  // namespace

void Resources::SetRoot(fs::path root) {
    RootFolder() = std::move(root);
    // This releases only the cache's share; assets already handed out live on with their holders.
    Loaded().clear();
}

const fs::path& Resources::Root() { return RootFolder(); }

fs::path Resources::ShippedAssets() { return ZR_DEFAULT_ASSETS_DIR; }

fs::path Resources::WrittenRoot() { return fs::path(Application::persistentDataPath()) / WRITTEN_RESOURCES_FOLDER; }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() { return detail::SceneLoadQueue::QueueAssetUnload(); }

std::size_t Resources::DropUnusedAssets() {
    std::size_t dropped = 0;
    // A use count of 1 means that only the cache holds the asset; weak pointers do not count. If a
    // dropped asset was itself holding one visited earlier, that one stays until the next call.
    for (auto& [type, assets] : Loaded())
        dropped += std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    return dropped;
}

bool Resources::Accepts(const std::optional<std::string>& refusal) {
    if (refusal) Debug::LogError("Resources: " + *refusal);
    return !refusal;
}

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path) {
    // Uses find because operator[] would add an empty map for a type that was never loaded.
    const auto assets = Loaded().find(type);
    if (assets == Loaded().end()) return nullptr;
    const auto found = assets->second.find(path);
    return found == assets->second.end() ? nullptr : found->second;
}

void Resources::Cache(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    Loaded()[type].insert_or_assign(std::string(path), std::move(asset));
}

std::shared_ptr<TextAsset> Resources::ReadText(std::string_view path) {
    const std::string_view name = ResourcePath::Name(path);
    std::optional<fs::path> chosen = FindTextFile(WrittenRoot(), path, name);
    if (!chosen) chosen = FindTextFile(Root(), path, name);
    if (!chosen) return nullptr;
    // A written file that exists but cannot be read answers null; the shipped one is not tried in
    // its place.
    auto text = ReadFile(*chosen);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{std::string(name), std::move(*text)});
}

std::optional<nlohmann::json> Resources::ReadRecordFile(std::string_view path) {
    // The extension is appended, not replaced, so a dot in the path survives: "Car.v2" reads
    // "Car.v2.json".
    const std::string file = std::string(path) + ".json";
    const auto text = ReadFile(Root() / file);
    if (!text) return std::nullopt;
    ParsedJson parsed = RecordJson::Parse(*text);
    if (!parsed.ok()) {
        ReportError(path, file + " does not parse: " + parsed.error);
        return std::nullopt;
    }
    if (!parsed.value.is_object()) {
        ReportError(path, file + " holds " + std::string(parsed.value.type_name()) + ", not a JSON object");
        return std::nullopt;
    }
    // The explicit move matters: a member of a local variable would otherwise be copied into the
    // result.
    return std::move(parsed.value);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // A missing folder gives an empty list, and an error on the way ends the walk with the paths
    // found so far.
    for (fs::recursive_directory_iterator it(Root() / folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (!it->is_regular_file(error) || (!extension.empty() && file.extension() != extension)) continue;
        // Under the root, "Levels/Level01.json" becomes "Levels/Level01", with '/' on every
        // platform.
        std::string path = file.lexically_relative(Root()).replace_extension().generic_string();
        // A file no resource path can spell (a backslash in its name) cannot be loaded either.
        if (!ResourcePath::Validate(path)) paths.push_back(std::move(path));
    }
    std::sort(paths.begin(), paths.end());
    // "Intro.txt" and "Intro.json" both give "Intro", which LoadAll would otherwise return twice.
    // unique removes only neighbours, so the sort must come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Resources::ReportError(std::string_view path, std::string_view error) {
    Debug::LogError("Resources: cannot load " + Quoted(path) + ": " + std::string(error));
}

// Warnings do not stop a load: ReadRecord still returns the record afterwards.
void Resources::ReportWarnings(std::string_view path, const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) Debug::LogWarning("Resources: " + Quoted(path) + ": " + warning);
}

}  // namespace engine
