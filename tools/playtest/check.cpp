#include <iostream>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commands.h"
#include "driver.h"
#include "framework/audio/action_type.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/csv_loader.h"
#include "framework/localization/language.h"
#include "platform/assets/assets.h"
#include "platform/core/enum.h"
#include "platform/scene/scenes.h"
#include "progression/achievements/achievements_so.h"

namespace duskar {
namespace {

/// Frames that a scene runs before its errors are counted: its `Start`s, and what they set off.
constexpr int SCENE_FRAMES = 30;

/// Every finding, with where it comes from.
class Findings {
public:
    void Add(std::string what) {
        std::cout << what << '\n';
        ++_count;
    }
    /// The log's errors since the last call, under a heading.
    void TakeErrors(const Driver& driver, std::string_view where) {
        const std::vector<std::string>& errors = driver.Errors();
        for (; _errorsSeen < errors.size(); ++_errorsSeen) Add(fmt::format("{}: {}", where, errors[_errorsSeen]));
    }
    int Count() const { return _count; }

    /// How many of each kind were looked at.
    std::map<std::string, int> checked;

private:
    int _count = 0;
    size_t _errorsSeen = 0;
};

constexpr const char* DATA_FOLDERS[] = {"scenes", "templates", "records", "rooms", "animations"};

/// What some file takes as the base of another with `use`. A base may leave fields to those that use it, and may
/// refer to objects of the scene it is placed in, so it is checked through them.
void CollectBases(const DataNode& node, std::set<std::string>& bases) {
    if (node.IsList()) {
        for (const DataNode& item : node.Items()) CollectBases(item, bases);
    }
    if (!node.IsMap()) return;
    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() == "use" && entry.IsScalar()) bases.insert(entry.Text());
        CollectBases(entry, bases);
    }
}

std::set<std::string> Bases() {
    std::set<std::string> bases;
    for (const char* folder : DATA_FOLDERS) {
        for (const std::string& path : Assets::ListFiles(folder)) CollectBases(Assets::Node(path), bases);
    }
    return bases;
}

void CheckRecords(Driver& driver, Findings& findings, const std::set<std::string>& bases) {
    for (const std::string& path : Assets::ListRecords("records")) {
        if (bases.contains(path)) continue;
        ++findings.checked["records"];
        try {
            Assets::LoadRecord(path);
        } catch (const std::exception& error) {
            findings.Add(fmt::format("{}: {}", path, error.what()));
        }
        findings.TakeErrors(driver, path);
    }
}

/// A template that stands alone is built, inactive so that none of its hooks run, which resolves every reference inside
/// it.
void CheckTemplates(Driver& driver, Findings& findings, const std::set<std::string>& bases) {
    for (const std::string& path : Assets::ListFiles("templates")) {
        if (bases.contains(path)) continue;
        ++findings.checked["templates"];
        try {
            Assets::LoadTemplate(path).Instantiate({.active = false})->Destroy();
        } catch (const std::exception& error) {
            findings.Add(fmt::format("{}: {}", path, error.what()));
        }
        findings.TakeErrors(driver, path);
    }
    driver.Frame();
}

void CheckScenes(Driver& driver, Findings& findings) {
    for (const std::string& path : Assets::ListFiles("scenes")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        Scenes::Load(name);
        ++findings.checked["scenes"];
        driver.Frames(SCENE_FRAMES);
        if (Scenes::ActiveName() != name) findings.Add(fmt::format("{}: the scene did not load", path));
        findings.TakeErrors(driver, path);
    }
}

/// Run inside a scene that has the sound service.
void CheckSoundBanks(Findings& findings) {
    for (const ActionType action : EnumValues<ActionType>()) {
        ++findings.checked["sound actions"];
        if (AudioManager::GetAudioClips(action).empty()) {
            findings.Add(fmt::format("sound action {} has no bank", EnumName(action)));
        }
    }
}

/// Every text key that a file under data/ names: a scalar such as "_CONTINUE".
void CollectKeys(const DataNode& node, std::set<std::string>& keys) {
    static const std::regex KEY("_[A-Z][A-Z0-9_]*");
    if (node.IsScalar() && std::regex_match(node.Text(), KEY)) keys.insert(node.Text());
    if (node.IsList()) {
        for (const DataNode& item : node.Items()) CollectKeys(item, keys);
    }
    if (node.IsMap()) {
        for (const DataNode& entry : node.Entries()) CollectKeys(entry, keys);
    }
}

void CheckTexts(Findings& findings) {
    std::set<std::string> keys;
    for (const char* folder : DATA_FOLDERS) {
        for (const std::string& path : Assets::ListFiles(folder)) CollectKeys(Assets::Node(path), keys);
    }
    // An achievement's texts are named after its id.
    for (const AchievementDefinition& achievement :
         Assets::Load<AchievementsSO>("records/achievements").Achievements()) {
        keys.insert(achievement.NameKey());
        keys.insert(achievement.DescriptionKey());
    }
    CsvLoader table;
    table.LoadCSV();
    for (const Language language : EnumValues<Language>()) {
        const CsvLoader::Texts texts = table.GetDictionaryValues(EnumName(language), static_cast<int>(language) + 1);
        for (const auto& [key, text] : texts) keys.insert(key);
        findings.checked["text keys"] = static_cast<int>(keys.size());
        for (const std::string& key : keys) {
            const auto found = texts.find(key);
            if (found == texts.end() || found->second.empty()) {
                findings.Add(fmt::format("text {} has no {}", key, EnumName(language)));
            }
        }
    }
}

}  // namespace

int RunCheck(const EngineOptions& options) {
    Driver driver({.engine = options, .drawn = false, .echoLog = false});
    Findings findings;
    driver.Frame();
    findings.TakeErrors(driver, "launch");

    const std::set<std::string> bases = Bases();
    CheckRecords(driver, findings, bases);
    CheckTemplates(driver, findings, bases);
    CheckScenes(driver, findings);
    CheckSoundBanks(findings);
    CheckTexts(findings);

    std::vector<std::string> looked;
    for (const auto& [kind, count] : findings.checked) looked.push_back(fmt::format("{} {}", count, kind));
    std::cout << fmt::format("{} finding{} in {}\n", findings.Count(), findings.Count() == 1 ? "" : "s",
                             fmt::join(looked, ", "));
    return findings.Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
