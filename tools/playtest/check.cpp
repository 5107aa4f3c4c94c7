#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commands.h"
#include "driver.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/audio/action_type.h"
#include "framework/localization/csv_loader.h"
#include "framework/localization/language.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/core/enum.h"
#include "platform/layout_generator/room_template.h"
#include "platform/scene/scenes.h"
#include "progression/achievements/achievements_so.h"

namespace duskar {
namespace {

/// Frames that a scene runs before its errors are counted: its `Start`s, and what they set off.
constexpr int SCENE_FRAMES = 30;

/// Every finding, each once, with where it comes from.
class Findings {
public:
    /// `where` leads a finding that does not say its own file and line. A finding that holds a place in the data, as
    /// the log's line of a component that met a faulty file does, is told from there, once.
    void Add(std::string_view where, const std::string& what) {
        static const std::regex PLACED("data/[^ :]+:[0-9]+: .*");
        std::smatch placed;
        const bool hasPlace = std::regex_search(what, placed, PLACED);
        std::string line = hasPlace ? placed.str() : where.empty() ? what : fmt::format("{}: {}", where, what);
        for (const std::string& mistake : _lines) {
            if (line.find(mistake) != std::string::npos) return;
        }
        std::cout << line << '\n';
        _lines.push_back(std::move(line));
    }
    /// The log's errors since the last call.
    void TakeErrors(const Driver& driver, std::string_view where) {
        const std::vector<std::string>& errors = driver.Errors();
        for (; _errorsSeen < errors.size(); ++_errorsSeen) Add(where, errors[_errorsSeen]);
    }
    /// Runs one step of the check; what stops it is a finding, and the check goes on with the next. False when it
    /// stopped.
    template <class Step>
    bool Try(std::string_view where, Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            Add(where, error.what());
            return false;
        }
    }
    int Count() const { return static_cast<int>(_lines.size()); }

    /// How many of each kind were looked at.
    std::map<std::string, int> checked;

private:
    std::vector<std::string> _lines;
    size_t _errorsSeen = 0;
};

constexpr const char* DATA_FOLDERS[] = {"scenes", "templates", "records", "rooms", "animations"};

/// The files under the data folders that read as YAML.
std::vector<std::string> ReadableFiles(Findings& findings) {
    std::vector<std::string> files;
    for (const char* folder : DATA_FOLDERS) {
        for (const std::string& path : Assets::ListFiles(folder)) {
            findings.Try(path, [&] {
                Assets::Node(path);
                files.push_back(path);
            });
        }
    }
    return files;
}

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

/// The records of the readable files under a folder, bases left out.
std::vector<std::string> RecordsIn(std::string_view folder, const std::vector<std::string>& files,
                                   const std::set<std::string>& bases) {
    std::vector<std::string> records;
    for (const std::string& file : files) {
        if (!file.starts_with(folder) || (file.size() > folder.size() && file[folder.size()] != '/')) continue;
        for (std::string& path : Assets::ListRecords(file)) {
            if (!bases.contains(path)) records.push_back(std::move(path));
        }
    }
    return records;
}

void CheckRecords(Driver& driver, Findings& findings, const std::vector<std::string>& files,
                  const std::set<std::string>& bases) {
    for (const char* folder : {"records", "rooms"}) {
        for (const std::string& path : RecordsIn(folder, files, bases)) {
            ++findings.checked["records"];
            findings.Try(path, [&] {
                const Record& record = Assets::LoadRecord(path);
                if (const auto* room = dynamic_cast<const RoomTemplate*>(&record)) room->GetLayout();
            });
            findings.TakeErrors(driver, path);
        }
    }
}

/// A template that stands alone is built, inactive so that none of its hooks run, which resolves every reference inside
/// it.
void CheckTemplates(Driver& driver, Findings& findings, const std::vector<std::string>& files,
                    const std::set<std::string>& bases) {
    for (const std::string& path : files) {
        if (!path.starts_with("templates/") || bases.contains(path)) continue;
        ++findings.checked["templates"];
        findings.Try(path, [&] { Assets::LoadTemplate(path).Instantiate({.active = false})->Destroy(); });
        findings.TakeErrors(driver, path);
    }
    driver.Frame();
}

void CheckScenes(Driver& driver, Findings& findings, const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        if (!path.starts_with("scenes/")) continue;
        const std::string name = path.substr(path.rfind('/') + 1);
        ++findings.checked["scenes"];
        findings.Try(path, [&] {
            Scenes::Load(name);
            driver.Frames(SCENE_FRAMES);
            if (Scenes::ActiveName() != name) findings.Add(path, "the scene did not load");
        });
        findings.TakeErrors(driver, path);
    }
}

/// Read from the sound service's own template, so that a scene which failed to load hides no bank.
void CheckSoundBanks(Findings& findings) {
    constexpr std::string_view SERVICE = "templates/services/audio_manager";
    std::set<std::string> filled;
    const bool read = findings.Try(SERVICE, [&] {
        for (const DataNode& bank : Assets::Node(SERVICE)["components"]["AudioManager"]["audioActionList"].Items()) {
            if (!bank["audioClips"].Items().empty()) filled.insert(bank["actionType"].Text());
        }
    });
    if (!read) return;
    for (const ActionType action : EnumValues<ActionType>()) {
        ++findings.checked["sound actions"];
        if (!filled.contains(std::string(EnumName(action)))) {
            findings.Add(SERVICE, fmt::format("sound action {} has no bank", EnumName(action)));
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

void CheckTexts(Findings& findings, const std::vector<std::string>& files) {
    std::set<std::string> keys;
    for (const std::string& path : files) CollectKeys(Assets::Node(path), keys);
    // An achievement's texts are named after its id.
    findings.Try("records/achievements", [&] {
        for (const AchievementDefinition& achievement :
             Assets::Load<AchievementsSO>("records/achievements").Achievements()) {
            keys.insert(achievement.NameKey());
            keys.insert(achievement.DescriptionKey());
        }
    });
    findings.Try("Localization/Langs.csv", [&] {
        CsvLoader table;
        table.LoadCSV();
        for (const Language language : EnumValues<Language>()) {
            const CsvLoader::Texts texts =
                table.GetDictionaryValues(EnumName(language), static_cast<int>(language) + 1);
            for (const auto& [key, text] : texts) keys.insert(key);
            findings.checked["text keys"] = static_cast<int>(keys.size());
            for (const std::string& key : keys) {
                const auto found = texts.find(key);
                if (found == texts.end() || found->second.empty()) {
                    findings.Add("", fmt::format("text {} has no {}", key, EnumName(language)));
                }
            }
        }
    });
}

/// What a record needs beyond loading: to be reachable by a player, and to keep the rules of its kind. These read the
/// files, with their `use` worked in, so that a record which does not load is still known to be listed or not.
class ContentRules {
public:
    ContentRules(Findings& findings, const std::vector<std::string>& files, const std::set<std::string>& bases)
        : _findings(findings), _files(files), _bases(bases) {}

    void Weapons() {
        std::set<std::string> all;
        std::set<std::string> drawn;
        // A list that cannot be read is a finding of its own, and says nothing of what it would hold.
        bool listed = Read("records/weapons/lists/all", [&](const DataNode& list) { all = Texts(list["weapons"]); });
        for (const char* draw : {"early", "middle", "late"}) {
            listed &= Read(fmt::format("records/weapons/lists/{}", draw), [&](const DataNode& list) {
                for (const DataNode& entry : list["weaponBaseWeightList"].Items()) {
                    if (entry["chances"].Float() > 0) drawn.insert(entry["weaponBaseSO"].Text());
                }
            });
        }
        std::map<std::string, std::string> keys;
        for (const char* kind : {"melee", "ranged", "homing", "thrown"}) {
            for (const std::string& path : RecordsIn(fmt::format("records/weapons/{}", kind), _files, _bases)) {
                ++_findings.checked["weapons"];
                if (listed && !all.contains(path)) {
                    _findings.Add(path, "is not in records/weapons/lists/all, the weapon book");
                }
                if (listed && !drawn.contains(path)) {
                    _findings.Add(path, "has no weight in the early, middle or late draw, so it is never found");
                }
                Read(path, [&](const DataNode& weapon) { Unique(keys, weapon, "weaponNameKey", path); });
                GainsAtEachRarity(path);
            }
        }
    }

    void Buffs() {
        std::set<std::string> offered;
        bool listed = Read("records/buffs/allowed", [&](const DataNode& list) { offered = Texts(list["buffs"]); });
        listed &= Read("records/shops/buffs", [&](const DataNode& shop) {
            for (const DataNode& item : shop["itemShopList"].Items()) {
                if (const DataNode* buff = item.Find("buffSO")) offered.insert(buff->Text());
            }
        });
        std::map<std::string, std::string> names;
        for (const std::string& path : RecordsIn("records/buffs", _files, _bases)) {
            Read(path, [&](const DataNode& buff) {
                if (!buff.Find("buffName")) return;  // the list of those that cards offer
                ++_findings.checked["buffs"];
                Unique(names, buff, "buffName", path);
                if (listed && !offered.contains(path)) {
                    _findings.Add(path, "is neither in records/buffs/allowed nor in records/shops/buffs: never given");
                }
            });
        }
    }

    /// Enemy and boss kinds, and what each phase must hold.
    void KindsAndPhases() {
        std::set<std::string> enemies;
        std::set<std::string> bosses;
        std::set<std::string> rooms;
        // What phases hold is known only when every one of them can be read.
        bool listed = true;
        for (const std::string& path : RecordsIn("records/phases", _files, _bases)) {
            listed &= Read(path, [&](const DataNode& phase) {
                if (const DataNode* which = phase.Find("dungeonPhase"); which && which->Text() == "Counter") return;
                for (const auto& [field, kinds] :
                     {std::pair{"enemiesProfiles", &enemies}, {"bossesProfiles", &bosses}}) {
                    const std::set<std::string> listed = Texts(phase[field]);
                    if (listed.empty()) _findings.Add(path, fmt::format("{}: lists none", field));
                    kinds->insert(listed.begin(), listed.end());
                }
                if (std::ranges::none_of(phase["objectWeights"].Items(),
                                         [](const DataNode& weights) { return weights["chances"].Float() > 0; })) {
                    _findings.Add(path, "objectWeights: no group has a chance above 0");
                }
                const DataNode& layout = phase["dungeonRooms"];
                for (const char* graphs : {"levelGraphs", "bossLevelGraphs"}) {
                    if (layout[graphs].Items().empty())
                        _findings.Add(path, fmt::format("dungeonRooms: {} is empty", graphs));
                }
                for (const DataNode& set : layout.Entries()) {
                    if (const DataNode* listed = set.IsMap() ? set.Find("rooms") : nullptr) {
                        const std::set<std::string> named = Texts(*listed);
                        rooms.insert(named.begin(), named.end());
                    }
                }
            });
        }
        CheckKinds("records/enemies", listed, enemies, "enemiesProfiles", false);
        CheckKinds("records/bosses", listed, bosses, "bossesProfiles", true);
        for (const char* folder : {"rooms/skirmishes", "rooms/fights", "rooms/battles", "rooms/arenas"}) {
            for (const std::string& path : RecordsIn(folder, _files, _bases)) {
                if (listed && !rooms.contains(path)) _findings.Add(path, "no phase lists it, so no level has it");
            }
        }
    }

private:
    /// The record's fields with its `use` worked in. False when that cannot be read.
    template <class Step>
    bool Read(const std::string& path, Step&& step) {
        return _findings.Try(path, [&] { step(Assets::LoadTemplate(path).Node()); });
    }

    static std::set<std::string> Texts(const DataNode& list) {
        std::set<std::string> texts;
        for (const DataNode& item : list.Items()) {
            if (item.IsScalar()) texts.insert(item.Text());
        }
        return texts;
    }

    /// A field that names one record only, such as the key under which the weapon book keeps a weapon.
    void Unique(std::map<std::string, std::string>& taken, const DataNode& record, const char* field,
                const std::string& path) {
        const DataNode* value = record.Find(field);
        if (!value || !value->IsScalar()) return;
        if (const auto [other, fresh] = taken.emplace(value->Text(), path); !fresh) {
            _findings.Add(path, fmt::format("{}: {} is {}'s already", field, value->Text(), other->second));
        }
    }

    /// A record that does not load has been told already.
    void GainsAtEachRarity(const std::string& path) {
        const WeaponBaseSO* weapon = nullptr;
        try {
            weapon = &Assets::Load<WeaponBaseSO>(path);
        } catch (const std::exception&) {
            return;
        }
        int bonus = weapon->GetStatsRarityChanges(WeaponRarityType::Common).damageIncreaser;
        for (const WeaponRarityType rarity :
             {WeaponRarityType::Rare, WeaponRarityType::Epic, WeaponRarityType::Legendary}) {
            const int next = weapon->GetStatsRarityChanges(rarity).damageIncreaser;
            if (next <= std::exchange(bonus, next)) {
                _findings.Add(path, fmt::format("statsAffectsList: gains no damage at {}", EnumName(rarity)));
            }
        }
    }

    void CheckKinds(std::string_view folder, bool listed, const std::set<std::string>& met, const char* list,
                    bool bosses) {
        for (const std::string& path : RecordsIn(folder, _files, _bases)) {
            ++_findings.checked[bosses ? "bosses" : "enemy kinds"];
            Read(path, [&](const DataNode& kind) {
                const DataNode* family = kind.Find("entityGroupType");
                const std::string name = family ? family->Text() : "None";
                if (name == "None" || name.starts_with("Boss_") != bosses) {
                    _findings.Add(path, fmt::format("entityGroupType: {} is not a family of {}", name,
                                                    bosses ? "bosses" : "enemies"));
                }
            });
            if (listed && !met.contains(path)) _findings.Add(path, fmt::format("no phase lists it in {}", list));
        }
    }

    Findings& _findings;
    const std::vector<std::string>& _files;
    const std::set<std::string>& _bases;
};

}  // namespace

int RunCheck(const EngineOptions& options) {
    Findings findings;
    // Every mistake in a record is told as it is met, and the reading goes on past it.
    const DataErrorCollector collector([&findings](const DataError& mistake) { findings.Add("", mistake.what()); });
    std::optional<Driver> driver;
    if (!findings.Try("launch",
                      [&] { driver.emplace(Driver::Options{.engine = options, .drawn = false, .echoLog = false}); })) {
        std::cout << fmt::format("{} finding{}, and the game did not start, so nothing more was checked\n",
                                 findings.Count(), findings.Count() == 1 ? "" : "s");
        return EXIT_FAILURE;
    }
    driver->Frame();
    findings.TakeErrors(*driver, "launch");

    const std::vector<std::string> files = ReadableFiles(findings);
    std::set<std::string> bases;
    for (const std::string& path : files) CollectBases(Assets::Node(path), bases);

    CheckRecords(*driver, findings, files, bases);
    CheckTemplates(*driver, findings, files, bases);
    CheckScenes(*driver, findings, files);
    CheckSoundBanks(findings);
    CheckTexts(findings, files);
    ContentRules rules(findings, files, bases);
    rules.Weapons();
    rules.Buffs();
    rules.KindsAndPhases();
    findings.TakeErrors(*driver, "");

    std::vector<std::string> looked;
    for (const auto& [kind, count] : findings.checked) looked.push_back(fmt::format("{} {}", count, kind));
    std::cout << fmt::format("{} finding{} in {}\n", findings.Count(), findings.Count() == 1 ? "" : "s",
                             fmt::join(looked, ", "));
    return findings.Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
