// The shipped content as a whole: every record under the resources loads, every resource it refers
// to by path exists, every localisation key it names has an English text, every level's stages
// match its decisions, the themes dress every level, the shipped settings are ones the game can
// play with, every template builds and every scene of the build list loads. Each failure names
// the path of what is missing.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "game/common/MinigameType.h"
#include "game/config/AssetsConfig.h"
#include "game/config/DesignSettings.h"
#include "game/config/GameplaySettings.h"
#include "game/cosmetics/ProjectObjectCustomisationItemData.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/FlavourTextManager.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/HalvornLevelData.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/modes/Minigame.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/Road.h"
#include "game/patrol/drivers/CharacterData.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/patrol/drivers/DriverRoster.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/popups/NewToolUnlockedPopUp.h"
#include "game/themes/data/LightingScriptable.h"
#include "game/themes/data/ThemeData.h"
#include "game/themes/data/ThemeLaneData.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolScriptable.h"
#include "generated/LocalisationKeys.h"
#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Debugging/DebuggerSettingsScriptable.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/HalvornLevel.h"
#include "sdk/settings/LevelOrder.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/game/content/ContentAudit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunUntil.h"

namespace {

namespace fs = std::filesystem;
using zrtest::content::AuditRecord;
using zrtest::content::EnglishTable;
using zrtest::content::Findings;

// This prefix ends in a slash so that a level id can be appended to it, while the one below is the
// complete path of a single record. Both serve the table of record places and the direct loads in
// the tests.
constexpr std::string_view BACKEND_LEVELS = "FirebaseConfigs/Levels/";
constexpr std::string_view BACKEND_SETTINGS = "FirebaseConfigs/VornaGameSettings";

// The ids the level choice accepts: "C01" to "C30", and the story levels.
std::vector<std::string> PatrolLevelIds() {
    std::vector<std::string> ids;
    // The padding covers one digit: 9 gives C09 and 10 gives C10.
    for (int i = 1; i <= 30; ++i) ids.push_back((i < 10 ? "C0" : "C") + std::to_string(i));
    return ids;
}
// The story checks run over this list and not over the files found on disk. A story level that is
// not listed here is therefore left out of the asset, stage and play-mode checks, though the
// record sweep still loads its file.
const std::vector<std::string> STORY_LEVEL_IDS = {
    "ps_level_cemetery",  "ps_level_chase",  "ps_level_construction", "ps_level_heist", "ps_level_hostage",
    "ps_level_paramedic", "ps_level_pickup", "ps_level_pool",         "ps_level_tank",  "ps_level_ufo"};

// The resource paths of the shipped files with that extension, sorted.
std::vector<std::string> ShippedPaths(std::string_view extension) {
    std::vector<std::string> paths;
    const fs::path root = engine::Resources::Root();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Cuts the file path down to the form the resource loader takes: relative to the root,
        // without the extension and with forward slashes on every platform. Levels/C01.json
        // becomes Levels/C01.
        paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    // Directory iteration has no specified order; sorting keeps the findings in the same order
    // from one run to the next.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A path may name a template that exists only in the registry, so that is asked first. For files
// the extension is left open: Themes/City is found through City.json, and would be found through a
// City file of another extension too.
bool ResourceExists(const std::string& path) {
    if (engine::TemplateRegistry::Find(path)) return true;
    const fs::path file = engine::Resources::Root() / path;
    const fs::path folder = file.parent_path();
    // Iterating over a folder that does not exist throws, so a path into an unknown folder is
    // answered here.
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().stem() == file.filename()) return true;
    return false;
}

bool HasSpecialDriver(const HalvornLevelData& level, DriverData::SpecialDrivers kind) {
    // A reference that does not resolve counts as no match. The record sweep reports it
    // separately, so it needs no finding of its own here.
    return std::ranges::any_of(level.drivers, [kind](const auto& entry) {
        const auto driver = entry.Get();
        return driver && driver->specialDriver == kind;
    });
}

// The choice is made on the raw JSON, before anything is loaded as a record. A file that does not
// parse contains no member at all and so goes to the lane-set audit, which reports it if it does
// not load.
void AuditTheme(const std::string& path, const EnglishTable& english, Findings& findings) {
    // A theme names its id; a lane set is only its roads.
    if (zrtest::content::ReadRecordFile(path).contains("clientID"))
        AuditRecord<ThemeData>(path, english, findings);
    else
        AuditRecord<ThemeLaneData>(path, english, findings);
}

// Engine assets that are not field-listed records: they only have to load.
template <typename T>
void AuditLoad(const std::string& path, const EnglishTable& /*english*/, Findings& findings) {
    // The English table goes unused, but the parameter has to stay so that this function fits the
    // signature the table of places calls through.
    if (!engine::Resources::Load<T>(path)) findings.Add(path + ": does not load");
}

// The record kind of each place, the most particular place first. A file in no place here is
// still read as JSON and its path texts followed.
struct RecordPlace {
    // Compared with starts_with, so it may be a folder ending in a slash or the whole path of one
    // record.
    std::string_view prefix;
    // One signature for record audits, the theme choice and plain loads lets them all stand in the
    // same table.
    std::function<void(const std::string&, const EnglishTable&, Findings&)> audit;
};

const std::vector<RecordPlace>& RecordPlaces() {
    // The first matching prefix wins, so order matters: Themes/Lighting/ has to stand before
    // Themes/, and the level order before the folder of backend levels, or their files would be
    // loaded as the wrong kind. Where an audit lists derived kinds after its base, those are tried
    // before the base, so a patrol level has its own fields walked and not just those of
    // LevelData.
    static const std::vector<RecordPlace> places = {
        {"Levels/", AuditRecord<LevelData, HalvornLevelData, PoliceStoryLevelData>},
        {"Themes/Lighting/", AuditRecord<LightingScriptable>},
        {"Themes/", AuditTheme},
        {"Drivers/", AuditRecord<DriverData>},
        {"Characters/", AuditRecord<CharacterData>},
        {DriverRoster::PATH, AuditRecord<DriverRoster>},
        {"Configs/GameplaySettings", AuditRecord<GameplaySettings>},
        {FlavourTextManager::FLAVOUR_TEXTS, AuditRecord<FlavourTextManager::FlavourTexts>},
        {ResultsFlavourTextManager::RESULTS_FLAVOUR_TEXTS, AuditRecord<ResultsFlavourTextManager::ResultsFlavourTexts>},
        {"Emojis/", AuditRecord<engine::Sprite>},
        {"Config/AssetsConfig", AuditRecord<AssetsConfig>},
        {DesignSettings::PATH, AuditRecord<DesignSettings>},
        {"FirebaseConfigs/Levels/LevelOrder", AuditRecord<ZRFirebase::LevelOrder>},
        {BACKEND_LEVELS, AuditRecord<ZRFirebase::HalvornLevel>},
        {BACKEND_SETTINGS, AuditRecord<ZRFirebase::VornaGameSettings>},
        {"ObjectCustomisation/Items/",
         AuditRecord<ZRGameplay::ObjectCustomisationItemData, ProjectObjectCustomisationItemData>},
        {"ObjectCustomisation/Categories/", AuditRecord<ZRGameplay::ObjectCustomisationCategoryData>},
        {"ObjectCustomisation/Icons/", AuditRecord<engine::Sprite>},
        {"ObjectCustomisation/Materials/", AuditLoad<engine::Material>},
        {"Materials/", AuditLoad<engine::Material>},
        {"Animators/", AuditRecord<engine::AnimatorController>},
        {"Audio/Clips/", AuditRecord<engine::AudioClip>},
        {BootScene::AUDIO_SOUND_LIST, AuditRecord<ZRAudio::AudioSoundList>},
        {"Audio/GameAudioMixer", AuditLoad<engine::AudioMixer>},
        {ZRCore::Debugging::DebuggerSettingsScriptable::RESOURCE_PATH,
         AuditRecord<ZRCore::Debugging::DebuggerSettingsScriptable>},
        {ZRCore::EventsQueueOrder::PATH, AuditRecord<ZRCore::EventsQueueOrder>},
        {"FirebaseConfigs/CoreSettings", AuditLoad<ZRFirebase::FirebaseGameSettings>},
        {"Configs/vorna_cache", AuditLoad<engine::TextAsset>},
    };
    return places;
}

// The game's templates, registered as its scenes register them.
void RegisterGameContent() {
    BootScene::Register();
    GameScene::Register();
    CharacterTemplates::Register();
}

class ContentTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates are found through the registry, so they have to be registered before a test
        // resolves a reference. Without this step a template path would be looked up as a file and
        // reported as missing.
        RegisterGameContent();
    }

    // Resource errors and warnings logged during the test, as findings.
    void AddLoggedProblems(Findings& findings) const {
        for (const auto& line : m_log.Lines())
            if (line.type != engine::LogType::Log) findings.Add("logged: " + line.text);
    }

    // Gives null when the settings do not load, so each caller asserts the result before reading
    // from it.
    [[nodiscard]] static std::shared_ptr<ZRFirebase::VornaGameSettings> BackendSettings() {
        return engine::Resources::Load<ZRFirebase::VornaGameSettings>(BACKEND_SETTINGS);
    }

    // Built together with the fixture, which means its language file is read before SetUp runs.
    // The audits borrow it by reference.
    EnglishTable m_english;
};

TEST_F(ContentTest, EveryRecordLoadsAndEveryReferenceAndKeyItHoldsResolves) {
    Findings findings;
    for (const std::string& path : ShippedPaths(".json")) {
        for (const auto& place : RecordPlaces()) {
            // The break below stops at the first place that matches, so a file is audited as one
            // kind only. A file that matches no place passes through here without an audit and is
            // covered by the test of path texts.
            if (!path.starts_with(place.prefix)) continue;
            place.audit(path, m_english, findings);
            break;
        }
    }
    // A load can complain in the log and still give a record, so the log is added after the sweep,
    // when all its lines are there.
    AddLoggedProblems(findings);
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// Texts that start with a folder of the resources or of the templates are paths, in every file,
// whatever its record kind.
TEST_F(ContentTest, EveryPathTextOfARecordFileNamesAResource) {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(engine::Resources::Root()))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    // Takes the first part of each template path, so Buttons/First adds Buttons. For a path
    // without a slash, find gives npos and the whole path is added.
    for (const auto& shape : engine::TemplateRegistry::FindAll(""))
        folders.insert(shape->Path().substr(0, shape->Path().find('/')));

    Findings findings;
    for (const std::string& path : ShippedPaths(".json")) {
        const auto file = zrtest::content::ReadRecordFile(path);
        if (file.is_discarded()) {
            findings.Add(path + ": does not parse");
            continue;
        }
        // The walk calls itself, which a plain lambda cannot do by its own name, hence the
        // std::function. It captures itself by reference and is used only within this pass of the
        // loop, while that object is alive.
        std::function<void(const nlohmann::json&, const std::string&)> follow = [&](const nlohmann::json& value,
                                                                                    const std::string& where) {
            if (value.is_structured()) {
                // For arrays, items() gives the index as the name, so objects and arrays share
                // this loop. The third entry of a drivers list is reported as /drivers/2.
                for (const auto& [name, member] : value.items()) follow(member, where + "/" + name);
                return;
            }
            if (!value.is_string()) return;
            const auto& text = value.get_ref<const std::string&>();
            // Only a text whose part before the first slash is a known folder counts as a path. A
            // text such as "and/or" is skipped as long as no folder is called "and".
            const auto slash = text.find('/');
            if (slash == std::string::npos || !folders.contains(text.substr(0, slash))) return;
            if (!ResourceExists(text))
                findings.Add(path + ": " + where + " names \"" + text + "\", which does not exist");
        };
        follow(file, "");
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// This reaches the keys that code takes from the catalogue and that no record names, which the
// record sweep cannot see.
TEST_F(ContentTest, EveryKeyOfTheCatalogueHasAnEnglishText) {
    Findings findings;
    for (const auto key : LocalisationKeys::ALL)
        if (!m_english.Has(key))
            findings.Add("Configs/Localisation/Localisation_en: no text for \"" + std::string(key) + "\"");
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// Every id the level choice can make has its level: the backend order names only valid patrol
// levels, each with its document and its asset, and every story id has its asset.
TEST_F(ContentTest, EveryLevelTheLevelChoiceCanMakeHasItsAssetAndDocument) {
    const std::vector<std::string> patrolIds = PatrolLevelIds();
    const auto order = engine::Resources::Load<ZRFirebase::LevelOrder>(std::string(BACKEND_LEVELS) + "LevelOrder");
    ASSERT_NE(order, nullptr);
    const std::vector<std::string> ordered = order->OrderedLevelIDs();
    ASSERT_FALSE(ordered.empty());

    Findings findings;
    for (const std::string& id : ordered) {
        const std::string path = std::string(LevelData::FOLDER_LOCATION) + id;
        if (std::ranges::find(patrolIds, id) == patrolIds.end())
            findings.Add("FirebaseConfigs/Levels/LevelOrder: \"" + id + "\" is not a level id");
        const auto document = engine::Resources::Load<ZRFirebase::HalvornLevel>(std::string(BACKEND_LEVELS) + id);
        // The file name alone is not enough: a document copied under a new name would still carry
        // the old id, so the id inside is compared with the one asked for.
        if (!document || document->ClientID() != id)
            findings.Add(std::string(BACKEND_LEVELS) + id + ": missing, or not the document of " + id);
        // Loaded as the base kind and then cast, so a file that holds another kind of level gives
        // null just as a missing one does. The driver checks below need the level, hence the
        // continue.
        const auto level = std::dynamic_pointer_cast<HalvornLevelData>(engine::Resources::Load<LevelData>(path));
        if (!level) {
            findings.Add(path + ": missing, or not a patrol level");
            continue;
        }
        // The document's special events need their driver in the level's list.
        if (document && document->IsRobberLevel() && !HasSpecialDriver(*level, DriverData::SpecialDrivers::ROBBER))
            findings.Add(path + ": a robber level without a robber among its drivers");
        if (document && document->IsMoneyTruckLevel() &&
            !HasSpecialDriver(*level, DriverData::SpecialDrivers::MONEY_TRUCK))
            findings.Add(path + ": a money-truck level without the money truck among its drivers");
    }
    // The loop above showed that every ordered id is a valid one; this one shows that every valid
    // id is ordered. Neither looks at the sequence or at repeated ids.
    for (const std::string& id : patrolIds)
        if (std::ranges::find(ordered, id) == ordered.end())
            findings.Add("FirebaseConfigs/Levels/LevelOrder: leaves out " + id);
    for (const std::string& id : STORY_LEVEL_IDS)
        if (!std::dynamic_pointer_cast<PoliceStoryLevelData>(
                engine::Resources::Load<LevelData>(std::string(LevelData::FOLDER_LOCATION) + id)))
            findings.Add(std::string(LevelData::FOLDER_LOCATION) + id + ": missing, or not a story level");
    const auto settings = BackendSettings();
    ASSERT_NE(settings, nullptr);
    // This goes one way only: the backend may leave a story level out of its order, but it may not
    // name one that is not listed here.
    for (const std::string& id : settings->halvornGameSettings.policeStorySettings.policeStoryLevelOrder)
        if (std::ranges::find(STORY_LEVEL_IDS, id) == STORY_LEVEL_IDS.end())
            findings.Add(std::string(BACKEND_SETTINGS) + ": the story order names \"" + id + "\", not a story level");
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// A story level's stage count is the number of its decisions; the catalogue holds one pair of
// button keys per stage under the level's prefix, so the two must agree. The choice panel builds
// each decision's buttons from the template of its style, and the level manager loads its scene.
TEST_F(ContentTest, EveryStoryLevelHasOneDecisionPerStageOfItsKeys) {
    // Loaded once for all levels. If it is missing, the test goes on, and each decision is
    // reported as having a style without a template.
    const auto choiceButtons = AssetsConfig::LoadAsset();
    Findings findings;
    for (const std::string& id : STORY_LEVEL_IDS) {
        const std::string path = std::string(LevelData::FOLDER_LOCATION) + id;
        const auto level = std::dynamic_pointer_cast<PoliceStoryLevelData>(engine::Resources::Load<LevelData>(path));
        if (!level) continue;  // reported by the level test
        const std::string& prefix = level->localisationKeyPrefix;
        // Stages are counted by asking for Stage1, Stage2 and so on until a pass button text is
        // missing. With texts for stages 1, 2 and 4 the count is 2, so a gap shows up as a
        // mismatch with the number of decisions.
        int stages = 0;
        while (m_english.Has(prefix + "Stage" + std::to_string(stages + 1) + "PassBtnText")) ++stages;
        if (stages == 0) findings.Add(path + ": no stage keys under the prefix \"" + prefix + "\"");
        if (static_cast<int>(level->decisionsList.size()) != stages)
            findings.Add(path + ": " + std::to_string(level->decisionsList.size()) + " decisions for " +
                         std::to_string(stages) + " stages");
        // Decisions are indexed from 0 and stages are numbered from 1, so decision 0 has to carry
        // the keys of Stage1. The findings name the decision by its index. The loop runs over the
        // decisions and not the counted stages, so each decision is checked even when the two
        // numbers differ.
        for (std::size_t i = 0; i < level->decisionsList.size(); ++i) {
            const Decision& decision = level->decisionsList[i];
            const std::string stage = prefix + "Stage" + std::to_string(i + 1);
            if (decision.passBtnTextLocalisedKey != stage + "PassBtnText" ||
                decision.failBtnTxtLocalisedKey != stage + "FailBtnText")
                findings.Add(path + ": decision " + std::to_string(i) + " does not carry the keys of " + stage);
            // Emptiness is all that is tested here. The record sweep passes over empty keys, and
            // it is the one that checks whether a key that is set has an English text.
            if (decision.failTextLocalisedKey.empty())
                findings.Add(path + ": decision " + std::to_string(i) + " has no fail text");
            if (!choiceButtons || !choiceButtons->GetChoiceButtonModel(decision.buttonType))
                findings.Add(path + ": decision " + std::to_string(i) + " has a button style without a template in " +
                             AssetsConfig::FOLDER);
        }
        // The scene is only looked up in the registry here; loading the story scenes is left to
        // the test of the build list.
        if (!engine::SceneRegistry::Find(level->policeScene.GetName()))
            findings.Add(path + ": names the story scene \"" + level->policeScene.GetName() + "\", which is not built");
        if (!level->lightingData) findings.Add(path + ": names no lighting");
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// Every theme the backend lists dresses every patrol level: its three lightings, and for each
// level's lane count a lane set whose road chunks have a start, an end and that many lanes.
TEST_F(ContentTest, EveryThemeHasItsLightingsItsInterrogationSetAndRoadsForEveryLevel) {
    const auto settings = BackendSettings();
    ASSERT_NE(settings, nullptr);
    const auto& themes = settings->halvornGameSettings.themeSettings.themeData;
    ASSERT_FALSE(themes.empty());
    EXPECT_TRUE(std::ranges::any_of(themes, [](const auto& theme) { return theme.unlockOnLevel == 0; }))
        << "no theme unlocks at level 0, so the first level has none";

    std::set<ThemeData::Lanes> laneCounts;
    // The counts come from the patrol levels and not from the enumeration, so a theme needs lane
    // sets only for the widths that some level uses. Story levels fail the cast and are passed
    // over.
    for (const auto& level : engine::Resources::LoadAll<LevelData>(LevelData::FOLDER_LOCATION))
        if (const auto* patrol = dynamic_cast<const HalvornLevelData*>(level.get()))
            laneCounts.insert(patrol->amountOfLanes);

    Findings findings;
    for (const auto& entry : themes) {
        const std::string path = "Themes/" + entry.clientID;
        const auto theme = engine::Resources::Load<ThemeData>(path);
        // The path is built from the id in the backend settings, and the record found there has to
        // carry that same id.
        if (!theme || theme->clientID != entry.clientID) {
            findings.Add(path + ": missing, or not the theme " + entry.clientID);
            continue;
        }
        // Each of the three types needs at least one lighting that resolves. A reference that
        // leads nowhere counts as absent, so it can lead to a finding here as well as in the
        // record sweep.
        for (const LightingType type : {LightingType::DAY, LightingType::SUNSET, LightingType::NIGHT})
            if (std::ranges::none_of(theme->lightingData, [type](const auto& lighting) {
                    const auto loaded = lighting.Get();
                    return loaded && loaded->lightingType == type;
                }))
                findings.Add(path + ": no lighting of type " + std::to_string(static_cast<int>(type)));
        if (!theme->interrogationEnvironment.Get()) findings.Add(path + ": no interrogation set");
        for (const ThemeData::Lanes lanes : laneCounts) {
            // The search compares the lanes member of each entry and stops at the first match, so
            // a second entry for the same count is not looked at here.
            const auto chunk = std::ranges::find(theme->laneChunks, lanes, &ThemeData::LaneChunks::lanes);
            // The enumerator's value is the lane count itself, which is what allows the comparison
            // with the built road's LaneCount below.
            const int count = static_cast<int>(lanes);
            if (chunk == theme->laneChunks.end()) {
                findings.Add(path + ": no lane set for " + std::to_string(count) + " lanes");
                continue;
            }
            const auto laneSet = engine::Resources::Load<ThemeLaneData>("Themes/" + chunk->roads);
            if (!laneSet || laneSet->roads.empty()) {
                findings.Add("Themes/" + chunk->roads + ": missing, or without roads");
                continue;
            }
            for (const auto& road : laneSet->roads) {
                const auto shape = road.Get();
                // The road is built because its lane count and its two ends are read from the Road
                // component and not from the template. A reference that does not resolve and a
                // template without a Road both give null, which the next condition tests before it
                // reads anything. Start and end at the same z are refused too, since such a road
                // would have no length.
                const auto* built = shape ? engine::Object::Instantiate(shape)->GetComponent<Road>() : nullptr;
                if (!built || built->LaneCount() != count || built->GetEndPos().z <= built->GetStartPos().z)
                    findings.Add("Themes/" + chunk->roads + ": " + road.Path() + " is not a road of " +
                                 std::to_string(count) + " lanes from its start to its end");
            }
        }
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// Values without a code default that the game divides by, multiplies with or indexes into, and the
// tool list that unlocks every tool.
TEST_F(ContentTest, TheShippedSettingsAreOnesTheGameCanPlayWith) {
    const auto settings = BackendSettings();
    const auto tuning = engine::Resources::Load<GameplaySettings>("Configs/GameplaySettings");
    const auto roster = engine::Resources::Load<DriverRoster>(DriverRoster::PATH);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(tuning, nullptr);
    ASSERT_NE(roster, nullptr);
    const auto& game = settings->halvornGameSettings;
    const auto& progress = game.progressionSettings;

    Findings findings;
    const auto positive = [&findings](std::string_view name, double value) {
        // Written as a negated comparison so that NaN is caught: NaN > 0 is false and becomes a
        // finding, whereas a test for value <= 0 would let it pass.
        if (!(value > 0.0)) findings.Add(std::string(name) + " is " + std::to_string(value) + ", not above 0");
    };
    positive("trafficSettings.trafficDensity", game.trafficSettings.trafficDensity);
    positive("playerCarSettings.acceleratorMultiplier", game.playerCarSettings.acceleratorMultiplier);
    positive("themeSettings.changeThemeEveryXLevels", game.themeSettings.changeThemeEveryXLevels);
    positive("progressionSettings.letGoValue", progress.letGoValue);
    positive("progressionSettings.ticketValue", progress.ticketValue);
    positive("progressionSettings.arrestValue", progress.arrestValue);
    positive("progressionSettings.ramValue", progress.ramValue);
    positive("progressionSettings.chaseValue", progress.chaseValue);
    const auto filled = [&findings](std::string_view name, std::size_t size) {
        if (size == 0) findings.Add(std::string(name) + " is empty");
    };
    filled("GameplaySettings.bribeText", tuning->bribeText.size());
    filled("GameplaySettings.rejectedBribeText", tuning->rejectedBribeText.size());
    filled("GameplaySettings.maxDistanceAheadPowerCurve", tuning->maxDistanceAheadPowerCurve.keys().size());
    filled("DriverRoster.goodDrivers", roster->goodDrivers.size());
    filled("DriverRoster.mediumDrivers", roster->mediumDrivers.size());
    filled("DriverRoster.badDrivers", roster->badDrivers.size());
    filled("DriverRoster.characters", roster->characters.size());
    filled("DriverRoster.numberPlates", roster->numberPlates.size());
    // A tool that no record names never unlocks, and a record that names no tool unlocks nothing.
    const auto tools = engine::Resources::LoadAll<ToolScriptable>(ToolScriptable::FOLDER);
    const auto& toolData = game.toolSettings.toolData;
    // The two loops compare both ways by id: each tool needs a record in the settings, and each
    // record has to belong to a tool. A misspelt id therefore gives two findings, one from either
    // side.
    for (const auto& tool : tools)
        if (std::ranges::none_of(toolData, [&tool](const auto& record) { return record.clientID == tool->toolID; }))
            findings.Add("toolSettings.toolData leaves out the tool " + tool->toolID);
    for (const auto& record : toolData)
        if (std::ranges::none_of(tools, [&record](const auto& tool) { return tool->toolID == record.clientID; }))
            findings.Add("toolSettings.toolData names \"" + record.clientID + "\", which is no tool");
    for (const auto& level : engine::Resources::LoadAll<LevelData>(LevelData::FOLDER_LOCATION)) {
        const auto* patrol = dynamic_cast<const HalvornLevelData*>(level.get());
        if (!patrol) continue;
        // The loop holds the record and not its path, so the name used in the findings is put
        // together from the record's own clientID.
        const std::string path = std::string(LevelData::FOLDER_LOCATION) + patrol->clientID;
        filled(path + " drivers", patrol->drivers.size());
        positive(path + " carsToSpawnPerChunk", patrol->carsToSpawnPerChunk);
        // The cap has to leave room for one full chunk: with 3 cars per chunk, a cap of 3 passes
        // and a cap of 2 is reported.
        if (patrol->maxCarsAllowedToSpawn < patrol->carsToSpawnPerChunk)
            findings.Add(path + ": maxCarsAllowedToSpawn is below carsToSpawnPerChunk");
        // Lanes are numbered from 0, so a level with three lanes accepts 0, 1 and 2.
        if (patrol->playerStartLane < 0 || patrol->playerStartLane >= static_cast<int>(patrol->amountOfLanes))
            findings.Add(path + ": playerStartLane is not one of its lanes");
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// Every decision about every kind of driver has something to say, and every share of the best
// score, from 0 to all of it, finds a result entry.
TEST_F(ContentTest, EveryDecisionHasAFlavourTextAndEveryScoreAResult) {
    const auto texts = engine::Resources::Load<FlavourTextManager::FlavourTexts>(FlavourTextManager::FLAVOUR_TEXTS);
    const auto results = engine::Resources::Load<ResultsFlavourTextManager::ResultsFlavourTexts>(
        ResultsFlavourTextManager::RESULTS_FLAVOUR_TEXTS);
    ASSERT_NE(texts, nullptr);
    ASSERT_NE(results, nullptr);
    Findings findings;
    const auto filled = [&findings](const std::string& name, const std::vector<std::string>& keys) {
        if (keys.empty()) findings.Add(std::string(FlavourTextManager::FLAVOUR_TEXTS) + ": " + name + " is empty");
    };
    // Three offences by three reactions by four choices make 36 lists. The pairs hold pointers, so
    // no record is copied, and the names let a finding say which list is empty, for example
    // m_offenseBad.m_driverReactionGood.playerChoiceFine.
    for (const auto& [offenseName, offense] :
         {std::pair{"m_offenseGood", &texts->m_offenseGood}, std::pair{"m_offenseNeutral", &texts->m_offenseNeutral},
          std::pair{"m_offenseBad", &texts->m_offenseBad}}) {
        for (const auto& [reactionName, reaction] :
             {std::pair{"m_driverReactionGood", &offense->m_driverReactionGood},
              std::pair{"m_driverReactionNeutral", &offense->m_driverReactionNeutral},
              std::pair{"m_driverReactionBad", &offense->m_driverReactionBad}}) {
            const std::string where = std::string(offenseName) + "." + reactionName + ".";
            filled(where + "playerChoiceLetGoPatrol", reaction->playerChoiceLetGoPatrol);
            filled(where + "playerChoiceLetGo", reaction->playerChoiceLetGo);
            filled(where + "playerChoiceFine", reaction->playerChoiceFine);
            filled(where + "playerChoiceArrest", reaction->playerChoiceArrest);
        }
    }
    filled("politeInstructions", texts->m_pullOverInstruction.politeInstructions);
    filled("firmInstructions", texts->m_pullOverInstruction.firmInstructions);
    filled("threateningInstructions", texts->m_pullOverInstruction.threateningInstructions);
    filled("m_bribeFlavourTexts", texts->m_bribeFlavourTexts);
    filled("m_ramBadFlavourText", texts->m_ramBadFlavourText);
    filled("m_ramNeutralFlavourText", texts->m_ramNeutralFlavourText);
    filled("m_ramGoodFlavourText", texts->m_ramGoodFlavourText);

    const auto& entries = results->m_flavourText;
    const std::string resultsPath(ResultsFlavourTextManager::RESULTS_FLAVOUR_TEXTS);
    // The check below looks at the first and last entry alone, which stand for the extremes only
    // if the list is ascending. Equal neighbours pass.
    if (!std::ranges::is_sorted(entries, {}, &ResultsFlavourTextManager::FlavourTextStruct::maxValue))
        findings.Add(resultsPath + ": the entries are not in ascending order of maxValue");
    // An empty list counts as sorted, so it is caught here, and before front and back are read.
    // Entries ending at 0.3, 0.7 and 1.0 pass; with 0.9 as the last one, a share of 0.95 would
    // have no entry that reaches it.
    if (entries.empty() || entries.front().maxValue < 0.0f || entries.back().maxValue < 1.0f)
        findings.Add(resultsPath + ": the entries do not cover every share from 0 to 1");
    for (const auto& entry : entries)
        if (entry.localisationKeys.empty()) findings.Add(resultsPath + ": " + entry.analyticsString + " has no text");
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

TEST_F(ContentTest, EveryTemplateBuilds) {
    for (const auto& shape : engine::TemplateRegistry::FindAll("")) {
        // Cleared for each template, so the errors counted below belong to the one being built,
        // and lines logged while the previous one was destroyed are dropped.
        m_log.Clear();
        engine::GameObject* built = engine::Object::Instantiate(shape);
        // The frame gives the components of the new object a turn, so errors from their first
        // frame are counted along with those from building. Warnings are not counted here.
        RunFrames(1);
        EXPECT_NE(built, nullptr) << shape->Path();
        EXPECT_EQ(m_log.Count(engine::LogType::Error), 0) << shape->Path();
        EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0) << shape->Path();
        if (built) engine::Object::Destroy(built);
        // Lets the destruction take effect, so that the object is gone before the next template is
        // built.
        RunFrames(1);
    }
}

// The spawner's memory of used drivers compares their paths with their clientIDs, and the bribe
// reads a driver's first crime; a driver's own car and character, and the roster's characters, are
// built by name.
// Traffic far ahead slows by the distance curve until it keeps the patrol car's speed; where it
// does must lie within the scanner's reach, or a patrol without the pedal could never read it.
TEST_F(ContentTest, EveryDriverFallsBackWithinTheScannersReach) {
    const auto settings = BackendSettings();
    const auto tuning = engine::Resources::Load<GameplaySettings>("Configs/GameplaySettings");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(tuning, nullptr);
    const float reach = settings->halvornGameSettings.scannerSettings.scannerDistance;
    // Finds the lead at which a car of the given speed has slowed to the default player speed. It
    // starts at maxDistanceAhead, where the curve is read at 1, and moves out in steps of 0.1; at
    // twice that distance the curve is read at 0.5. If the curve were a straight line and
    // maxDistanceAhead 100, a speed of 10 against a player speed of 5 would be held at about 200.
    const auto heldAt = [&tuning](float speed) {
        constexpr float STEP = 0.1f;
        // Ends the search for a curve that does not bring the car down to the player's speed. The
        // result is then about ten times maxDistanceAhead, which is reported unless the scanner
        // reaches that far.
        const float farthest = 10.0f * tuning->maxDistanceAhead;
        float lead = tuning->maxDistanceAhead;
        while (lead < farthest && speed * tuning->maxDistanceAheadPowerCurve.Evaluate(tuning->maxDistanceAhead / lead) >
                                      tuning->defaultPlayerSpeed)
            lead += STEP;
        return lead;
    };
    Findings findings;
    for (const std::string& path : ShippedPaths(".json")) {
        if (!path.starts_with("Drivers/")) continue;
        const auto driver = engine::Resources::Load<DriverData>(path);
        if (!driver) continue;  // reported by the record sweep
        // The upper end of the speed range is the case that matters, since the slowest cars need
        // the least slowing to match the patrol car.
        const float lead = heldAt(driver->minMaxSpeed.y);
        if (lead > reach) findings.Add(path + ": held " + std::to_string(lead) + " ahead, beyond the scanner's reach");
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

TEST_F(ContentTest, EveryDriverIsKnownByItsPathAndEveryRosterCharacterExists) {
    const auto roster = engine::Resources::Load<DriverRoster>(DriverRoster::PATH);
    ASSERT_NE(roster, nullptr);
    Findings findings;
    for (const std::string& path : ShippedPaths(".json")) {
        if (!path.starts_with("Drivers/")) continue;
        const auto driver = engine::Resources::Load<DriverData>(path);
        if (!driver) continue;  // reported by the record sweep
        // The id has to be the whole resource path with its folder, such as Drivers/Name, and not
        // the bare file name.
        if (driver->clientID != path) findings.Add(path + ": its clientID is \"" + driver->clientID + "\"");
        if (driver->crimes.empty()) findings.Add(path + ": has no crime");
        // An empty override means that the driver has no car of its own, which is allowed. A name
        // that is set has to lead to a model.
        if (!driver->CarOverrideName().empty() && !driver->GetCarModel())
            findings.Add(path + ": its car \"" + driver->CarOverrideName() + "\" does not exist");
        const std::string& character = driver->CharacterOverrideName();
        if (!character.empty() &&
            !engine::Resources::Load<engine::Template>(std::string(DriverData::CHARACTER_PATH) + character))
            findings.Add(path + ": its character \"" + character + "\" does not exist");
    }
    // A roster character needs two things under the same path, its data record and its template,
    // and the lack of either is reported. A driver's own character above is checked for the
    // template alone.
    for (const std::string& name : roster->characters)
        if (!engine::Resources::Load<CharacterData>(std::string(DriverData::CHARACTER_PATH) + name) ||
            !engine::Resources::Load<engine::Template>(std::string(DriverData::CHARACTER_PATH) + name))
            findings.Add(std::string(DriverRoster::PATH) + ": the character \"" + name + "\" does not exist");
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// The leaderboard's opponent names: a general list of short first names and nicknames, some in
// Chinese, Japanese or Korean script, and a restricted list in plain Latin letters.
TEST_F(ContentTest, TheLeaderboardNameListsHaveTheirKindAndSize) {
    const auto lists = zrtest::content::ReadRecordFile("Configs/AINameLists");
    ASSERT_TRUE(lists.is_object()) << "Configs/AINameLists is missing";
    const auto general = lists.at("nameList").get<std::vector<std::string>>();
    const auto restricted = lists.at("nameListRestricted").get<std::vector<std::string>>();
    // In UTF-8 a character outside ASCII is made of bytes from 0x80 up, so one such byte is enough
    // to sort a name out; an accented letter would do so too. The parameter is unsigned because a
    // plain char may be signed, and those bytes would then be negative and pass the comparison.
    const auto isLatin = [](const std::string& name) {
        return std::ranges::all_of(name, [](unsigned char c) { return c < 0x80; });
    };
    // The general list holds repeats, 455 entries with 386 different names, so removing the
    // duplicates would fail this test. The 373 Latin names are counted with their repeats, which
    // leaves 82 in other scripts.
    EXPECT_EQ(general.size(), 455U);
    EXPECT_EQ(std::set<std::string>(general.begin(), general.end()).size(), 386U);
    EXPECT_EQ(std::ranges::count_if(general, isLatin), 373);
    for (const auto& name : general) {
        // size() counts bytes, which equals the number of letters only for ASCII names, so the
        // limits of 2 to 9 are not applied to the others.
        if (!isLatin(name)) continue;
        EXPECT_TRUE(name.size() >= 2 && name.size() <= 9 && std::isupper(static_cast<unsigned char>(name[0]))) << name;
    }
    // With 271 entries and 270 different names, exactly one name occurs twice.
    EXPECT_EQ(restricted.size(), 271U);
    EXPECT_EQ(std::set<std::string>(restricted.begin(), restricted.end()).size(), 270U);
    for (const auto& name : restricted) EXPECT_TRUE(isLatin(name) && !name.empty() && name.size() <= 13) << name;
}

// Works on the running game and not on single assets: the tests boot offline first and then load
// further scenes or play on to the end of a level.
class ContentSceneTest : public zrtest::OfflineBootTest {
protected:
    // Boots offline, answering the terms of use, until the first level's patrol is loaded.
    static void BootIntoTheGame() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        // The condition also acts: each time it is asked it tries to accept the terms, because the
        // boot cannot complete until they have been answered, and then says whether loading is
        // done.
        ASSERT_TRUE(zrtest::RunFramesUntil([] {
            zrtest::AcceptTermsOfUse();
            return zrtest::LoadingCompleted();
        }));
    }

    // The play mode that the level manager loads each play-mode scene for; the story levels name
    // theirs.
    static std::map<std::string, MinigameType> PlayModeScenes() {
        std::map<std::string, MinigameType> scenes = {{LevelManager::PATROL_SCENE, MinigameType::PATROL},
                                                      {LevelManager::INTERROGATION_SCENE, MinigameType::INTERROGATION},
                                                      {LevelManager::CHASE_SCENE, MinigameType::CHASE},
                                                      {LevelManager::LICENSE_SCENE, MinigameType::LICENSE},
                                                      {LevelManager::VIP_SCENE, MinigameType::VIP},
                                                      {LevelManager::CITY_MAP, MinigameType::CITY_MAP}};
        // A story level that does not load adds no scene here, as the level test reports it. Where
        // two levels share a scene, emplace keeps the first entry, which holds the same mode
        // anyway.
        for (const std::string& id : STORY_LEVEL_IDS)
            if (const auto level = std::dynamic_pointer_cast<PoliceStoryLevelData>(
                    engine::Resources::Load<LevelData>(std::string(LevelData::FOLDER_LOCATION) + id)))
                scenes.emplace(level->policeScene.GetName(), MinigameType::POLICE_STORY);
        return scenes;
    }
    // A car of the patrol's traffic, or null when the road holds none.
    [[nodiscard]] static Car* AnyTrafficCar() {
        // Both the lack of a car manager and an empty road end in null, so a caller has one case
        // to consider.
        const auto* cars = engine::Object::FindObjectOfType<CarManager>();
        const std::vector<Car*> spawned = cars ? cars->SpawnedCars() : std::vector<Car*>{};
        return spawned.empty() ? nullptr : spawned.front();
    }
};

// The boot loads the boot, game and patrol scenes; any other scene of the build list is loaded on
// top, as the level manager loads its play modes, and registers its play mode without an error.
TEST_F(ContentSceneTest, EverySceneOfTheBuildListLoads) {
    std::set<std::string> loaded;
    // Subscribed before the boot, so that the scenes the boot loads are noted and the loop below
    // does not load them a second time.
    const auto subscription = engine::SceneManager::sceneLoaded().Subscribe(
        [&loaded](const engine::Scene& scene, engine::LoadSceneMode) { loaded.insert(scene.name()); });
    BootIntoTheGame();
    const std::map<std::string, MinigameType> playModes = PlayModeScenes();
    const std::vector<std::string>& buildList = engine::SceneRegistry::BuildList();
    Findings findings;
    // The loop below walks the build list, so a play-mode scene missing from that list would go
    // unnoticed without this check.
    for (const auto& [name, type] : playModes)
        if (std::ranges::find(buildList, name) == buildList.end())
            findings.Add("the play-mode scene " + name + " is not in the build list");
    for (const std::string& name : buildList) {
        if (loaded.contains(name)) continue;
        // The interrogation questions the driver of the car the patrol handed over.
        if (name == LevelManager::INTERROGATION_SCENE) HandOverManager::Instance()->StoreCar(AnyTrafficCar());
        // Cleared just before the load, so that lines from the boot or from an earlier scene are
        // not blamed on this one.
        m_log.Clear();
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        // The load is asynchronous, so it gets a few frames to finish and to run the scene's first
        // updates before the results are read.
        RunFrames(5);
        if (!loaded.contains(name)) findings.Add("the scene " + name + " does not load");
        for (const auto& line : m_log.Lines())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception)
                findings.Add("loading the scene " + name + " logged: " + line.text);
        const auto playMode = playModes.find(name);
        // A scene without a play mode only has to load without errors, so its check ends here.
        if (playMode == playModes.end()) continue;
        const Minigame* current = LevelManager::Instance()->GetCurrentMiniGame();
        // The type alone would not do: all story scenes share one mode, and scenes are loaded on
        // top of each other, so a play mode left from an earlier scene could pass. The registered
        // one therefore has to live in the scene just loaded.
        if (!current || current->gameObject()->scene().name() != name || current->MinigameType() != playMode->second)
            findings.Add("the scene " + name + " does not register its play mode " +
                         std::to_string(static_cast<int>(playMode->second)));
    }
    EXPECT_TRUE(findings.Empty()) << findings.Report();
}

// The first level's end unlocks the first tools of the shipped tool list: each shows its pop-up over
// the level's end, and once the player has said no thanks to all of them the level-complete screen
// follows.
TEST_F(ContentSceneTest, ALevelEndThatUnlocksAToolShowsItsPopUpThenGoesOn) {
    BootIntoTheGame();
    const auto settings = Zarrow::GetGameSettings();
    ASSERT_NE(settings, nullptr);
    std::set<std::string> dueTools;
    for (const auto& record : settings->halvornGameSettings.toolSettings.toolData)
        if (record.levelUnlockedOn <= 1) dueTools.insert(record.clientID);
    // With no tool due, the wait for the pop-ups would end at once on zero equal to zero, and the
    // checks after it would prove nothing.
    ASSERT_FALSE(dueTools.empty()) << "the first level's end unlocks no tool";

    GameManager::Instance()->StartGame();
    ASSERT_TRUE(GameManager::Instance()->CompleteStage(false));
    // Waits until there are as many pop-ups as tools due, which means that all of them are open
    // together before the first one is closed.
    ASSERT_TRUE(zrtest::RunFramesUntil(
        [&dueTools] { return engine::Object::FindObjectsOfType<NewToolUnlockedPopUp>().size() == dueTools.size(); }));
    const auto levelComplete = [] {
        const ZRUserInterface::Screen* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        // The suffix marks an object instantiated from a template. While there is no current
        // screen the answer is false.
        return screen && screen->gameObject()->name() == "LevelCompleteScreen(Clone)";
    };
    std::set<std::string> shown;
    for (const NewToolUnlockedPopUp* popUp : engine::Object::FindObjectsOfType<NewToolUnlockedPopUp>())
        shown.insert(popUp->UnlockedTool()->toolID);
    // The number of pop-ups was already matched above, so equal sets mean one pop-up for each tool
    // and none shown twice.
    EXPECT_EQ(shown, dueTools);
    // Read once while every pop-up is still open, because closing one would take its text off the
    // screen.
    std::set<std::string> visibleTexts;
    for (const auto& text : engine::ui::Inspector::VisibleTexts()) visibleTexts.insert(text.text);
    for (const std::string& id : dueTools) {
        const auto tool = ToolManager::Instance()->GetToolDataFromClientID(id);
        ASSERT_NE(tool, nullptr) << id;
        const std::string name = Zarrow::GetLocalisedText(tool->unlockText);
        // A missing key would show the not-found marker in the pop-up as well, and the check after
        // this one would then match marker with marker. This rules that case out first.
        EXPECT_NE(name, ZRLocalisation::Localisation::LocalisationManager::KEY_NOT_FOUND) << id;
        EXPECT_TRUE(visibleTexts.contains(name)) << id;
    }
    // Nothing is clicked during these five seconds, which shows that the level's end waits for the
    // player's answer and does not go on by itself after a while.
    RunFor(5.0f);
    EXPECT_FALSE(levelComplete()) << "the level-complete screen came before the pop-ups were closed";

    for (std::size_t closed = 0; closed < dueTools.size(); ++closed) {
        // The buttons are read again on each pass, since closing a pop-up changes what is on
        // screen. The first button that can be clicked and has the right name is taken, so each
        // pass closes one pop-up, whichever comes first.
        const auto buttons = engine::ui::Inspector::Buttons();
        const auto noThanks = std::ranges::find_if(buttons, [](const auto& button) {
            return button.interactable && button.path.ends_with("/NoThanksButton");
        });
        ASSERT_NE(noThanks, buttons.end()) << engine::ui::Inspector::Describe();
        ASSERT_TRUE(engine::ui::Inspector::Click(noThanks->path));
        RunFrames(1);
    }
    EXPECT_TRUE(zrtest::RunFramesUntil(levelComplete, 600));
    // The new screen alone does not show that the pop-ups are finished, so the pop-up system is
    // asked as well.
    EXPECT_TRUE(zrtest::RunFramesUntil([] { return !ZRCore::UI::PopUpBase::IsTherePopupActive(); }, 600));
}

}  // namespace
