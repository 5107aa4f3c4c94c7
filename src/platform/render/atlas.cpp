/*
 * Looks sprites up by name in two maps: sets defined at run time, which are asked first, and baked
 * sets, read from a JSON index on first use and then kept. Even a single sprite is stored as a set
 * of one, so the sprite lookups go through the set lookups and take the first frame. An unknown
 * name gives null from the Find functions, an exception from the Get functions, and a failure on
 * the data node from the Decode functions.
 */
#include "platform/render/atlas.h"

#include <fstream>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/fields.h"
#include "platform/core/app_static.h"

namespace duskar {
namespace {

using Sets = std::map<std::string, SpriteSetPtr, std::less<>>;

AppStatic<Sets> defined;

SpriteSetPtr MakeSet(std::string name, std::vector<SpritePtr> frames) {
    return std::make_shared<SpriteSet>(SpriteSet{std::move(name), std::move(frames)});
}

/// The index counts pixels from the top left.
SpritePtr ReadSprite(const std::string& name, const nlohmann::json& entry, const std::vector<TexturePtr>& pages) {
    const TexturePtr& page = pages.at(entry.at("page").get<size_t>());
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    const auto [pivotX, pivotY] = entry.value("pivot", std::array{width / 2, height / 2});
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    // Turns the top-left origin into the engine's bottom-left one: on a page 256 high, a rect with
    // y 10 and height 20 gets its lower edge at 256 - 10 - 20 = 226. The pivot is flipped within
    // the sprite's own height below.
    const Vec2 corner(x, page->Height() - y - height);
    return std::make_shared<Sprite>(Sprite{.name = name,
                                           .texture = page,
                                           .rect = {corner, corner + Vec2(width, height)},
                                           .pivot = {pivotX, height - pivotY},
                                           .border = {left, top, right, bottom}});
}

Sets ReadIndex(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("The baked art is missing: cannot read {}", file.string()));
    const auto index = nlohmann::json::parse(stream);

    std::vector<TexturePtr> pages;
    for (const auto& page : index.at("pages"))
        pages.push_back(Texture::FromFile(file.parent_path() / page.get<std::string>()));

    Sets sets;
    for (const auto& [name, entry] : index.at("sprites").items())
        sets[name] = MakeSet(name, {ReadSprite(name, entry, pages)});

    constexpr std::string_view FIRST_FRAME = "/0";
    // Goes over the index and not over `sets`, because the loop adds to `sets`.
    for (const auto& item : index.at("sprites").items()) {
        if (!item.key().ends_with(FIRST_FRAME)) continue;
        const std::string name = item.key().substr(0, item.key().size() - FIRST_FRAME.size());
        std::vector<SpritePtr> frames;
        // Counts up from 0 until a number is missing, so frames 0, 1 and 3 give a set of two.
        // Following the map's order instead would put `walk/10` before `walk/2`.
        for (Sets::iterator next; (next = sets.find(fmt::format("{}/{}", name, frames.size()))) != sets.end();)
            frames.push_back(next->second->frames.front());
        // A baked sprite that already has the plain name keeps it, and the frames gathered here
        // are dropped.
        sets.try_emplace(name, MakeSet(name, std::move(frames)));
    }
    return sets;
}

/// Nothing changes it, so it is read once for the whole process.
const Sets& Baked() {
    // When reading throws, the static stays unset and the next call tries again.
    static const Sets sets = ReadIndex(Assets::BakedFile("art/index.json"));
    return sets;
}

std::string Unknown(std::string_view name) { return fmt::format("there is no sprite '{}'", name); }

}  // namespace

SpriteSetPtr Atlas::FindSet(std::string_view name) {
    if (const auto found = defined->find(name); found != defined->end()) return found->second;
    const auto found = Baked().find(name);
    return found != Baked().end() ? found->second : nullptr;
}

SpritePtr Atlas::FindSprite(std::string_view name) {
    const SpriteSetPtr set = FindSet(name);
    return set ? set->Frame(0) : nullptr;
}

SpriteSetPtr Atlas::GetSet(std::string_view name) {
    if (SpriteSetPtr set = FindSet(name)) return set;
    throw std::invalid_argument(Unknown(name));
}

SpritePtr Atlas::GetSprite(std::string_view name) { return GetSet(name)->Frame(0); }

std::vector<std::string> Atlas::SpriteNames() {
    std::vector<std::string> names;
    // A set built from numbered frames is left out, since its first frame is called `name/0` and
    // not `name`.
    for (const auto& [name, set] : Baked())
        if (set->Frame(0)->name == name) names.push_back(name);
    return names;
}

void Atlas::Define(std::string name, std::vector<SpritePtr> frames) {
    // The set gets a copy of the name, as the original is moved into the map as its key.
    // Redefining a name replaces the map's entry only: whoever holds the old set keeps it.
    SpriteSetPtr set = MakeSet(name, std::move(frames));
    defined->insert_or_assign(std::move(name), std::move(set));
}

void Decode(const DataNode& node, SpritePtr& out, const LoadContext&) {
    out = node.IsNull() ? nullptr : Atlas::FindSprite(node.Text());
    if (!out && !node.IsNull()) node.Fail(Unknown(node.Text()));
}

void Decode(const DataNode& node, SpriteSetPtr& out, const LoadContext& context) {
    if (node.IsList()) {
        // A list makes a nameless set that is not entered in either map, so no lookup can find it.
        out = MakeSet("", Decoded<std::vector<SpritePtr>>(node, context));
        return;
    }
    out = node.IsNull() ? nullptr : Atlas::FindSet(node.Text());
    if (!out && !node.IsNull()) node.Fail(Unknown(node.Text()));
}

}  // namespace duskar
