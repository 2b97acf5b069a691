#pragma once
// Resources under the resources folder (assets/Resources unless the host sets another), by
// resource path without extension:
//   - Template: the template registered under the path;
//   - TextAsset: the file whose path without extension is the path, whatever its extension, in the
//     resources the game wrote (WrittenRoot) before the shipped ones;
//   - a record type: "<path>.json", read from the type's defaults and overlaid from the file, of
//     the derived type its "$type" names when it names one.
// Loaded assets are cached per path and type: every load answers the same instance, so an edit
// to a loaded record is seen by later loads, until UnloadUnusedAssets drops what no one holds.
//
// A missing resource answers null silently (callers decide). A refused path, a file that does not
// parse, or a "$type" that is unknown or unrelated is logged once and answers null.

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ResourcePath.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/RecordTypes.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

template <typename T>
concept LoadableResource = std::same_as<T, Template> || std::same_as<T, TextAsset> || Record<T>;

// Templates are shared read-only; loaded records and text assets are editable, as the engine's are.
// Unconstrained, so that a record may hold a ResourceRef to its own, still incomplete, type.
template <typename T>
using ResourcePtr = std::shared_ptr<std::conditional_t<std::same_as<T, Template>, const Template, T>>;

// A loaded record with a name is named after its file unless its JSON names it.
template <typename T>
concept NamedAsset = std::same_as<decltype(T::name), std::string>;

class Resources {
public:
    // Forgets the cached assets too: they came from the old folder.
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static const std::filesystem::path& Root();
    // The assets folder this build ships with, whose "Resources" folder is the root by default.
    [[nodiscard]] static std::filesystem::path ShippedAssets();
    // Where the running game writes resources of its own (recorded ghosts): the folder
    // WRITTEN_RESOURCES_FOLDER of the application's data folder, never the shipped content.
    static constexpr std::string_view WRITTEN_RESOURCES_FOLDER = "Resources";
    [[nodiscard]] static std::filesystem::path WrittenRoot();

    template <LoadableResource T>
    [[nodiscard]] static ResourcePtr<T> Load(std::string_view path) {
        if (!Accepts(ResourcePath::Validate(path))) return nullptr;
        return Find<T>(path, OtherTypes::Report);
    }

    // Every asset of type T in the folder and below, in path order. Record files that name an
    // unrelated "$type" are of another kind and passed by.
    template <LoadableResource T>
    [[nodiscard]] static std::vector<ResourcePtr<T>> LoadAll(std::string_view folder) {
        if (!Accepts(ResourcePath::ValidateFolder(folder))) return {};
        if constexpr (std::same_as<T, Template>) {
            return TemplateRegistry::FindAll(folder);
        } else {
            std::vector<ResourcePtr<T>> found;
            for (const auto& path : List(folder, std::same_as<T, TextAsset> ? "" : ".json"))
                if (auto asset = Find<T>(path, OtherTypes::Skip)) found.push_back(std::move(asset));
            return found;
        }
    }

    // Drops the cached assets that nothing else holds at the start of the next frame, in order
    // with the scene loads and unloads requested before it.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // The same at once; answers how many assets were dropped.
    static std::size_t DropUnusedAssets();

private:
    // What a record file whose "$type" names an unrelated type gets.
    enum class OtherTypes { Report, Skip };

    template <LoadableResource T>
    static ResourcePtr<T> Find(std::string_view path, OtherTypes otherTypes) {
        if constexpr (std::same_as<T, Template>) {
            return TemplateRegistry::Find(path);
        } else {
            if (auto cached = Cached(typeid(T), path)) return std::static_pointer_cast<T>(std::move(cached));
            std::shared_ptr<T> loaded;
            if constexpr (std::same_as<T, TextAsset>)
                loaded = ReadText(path);
            else
                loaded = ReadRecord<T>(path, otherTypes);
            if (loaded) Cache(typeid(T), path, loaded);
            return loaded;
        }
    }

    template <Record T>
    static std::shared_ptr<T> ReadRecord(std::string_view path, OtherTypes otherTypes) {
        const auto object = ReadRecordFile(path);
        if (!object || (otherTypes == OtherTypes::Skip && RecordTypes::NamesOtherType<T>(*object))) return nullptr;
        JsonOverlay overlay;
        std::string error;
        auto record = RecordTypes::Create<T>(*object, overlay, error);
        if (!record) {
            ReportError(path, error);
            return nullptr;
        }
        ReportWarnings(path, overlay.TakeWarnings());
        if constexpr (NamedAsset<T>) {
            if (!object->contains("name")) record->name = ResourcePath::Name(path);
        }
        return record;
    }

    // Logs the refusal, if any, and answers whether there was none.
    [[nodiscard]] static bool Accepts(const std::optional<std::string>& refusal);
    [[nodiscard]] static std::shared_ptr<void> Cached(std::type_index type, std::string_view path);
    static void Cache(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    [[nodiscard]] static std::shared_ptr<TextAsset> ReadText(std::string_view path);
    // The JSON object in "<path>.json"; nothing when the file is missing or broken (logged).
    [[nodiscard]] static std::optional<nlohmann::json> ReadRecordFile(std::string_view path);
    // The resource paths of the files in the folder and below with that extension ("" for any),
    // sorted, each once.
    [[nodiscard]] static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    static void ReportError(std::string_view path, std::string_view error);
    static void ReportWarnings(std::string_view path, const std::vector<std::string>& warnings);
};

}  // namespace engine
