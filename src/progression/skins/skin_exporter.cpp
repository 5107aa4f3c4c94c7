/*
 * Turns painted skin parts into compressed files in the data folder and back into sprites, and
 * exports a part as an enlarged picture to the gallery. Writing goes from pixels to SkinData, to
 * bytes, to gzip; reading runs the same steps backwards and then checks the pixel count against a
 * default sprite. Names pass between the functions without the extension, which FileName adds. A
 * file that cannot be read or does not fit is logged and skipped, so one bad file does not stop
 * the others from loading.
 */
#include "progression/skins/skin_exporter.h"

#include <algorithm>
#include <map>

#include "framework/storage/binary_format.h"
#include "framework/storage/file_system.h"
#include "framework/utils/extensions.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "progression/skins/entity_skin_data.h"

namespace duskar::SkinExporter {
namespace {

namespace fs = std::filesystem;

/// A skin file of a part holds some 20 kB once inflated; this leaves room and keeps a hostile file from filling memory.
constexpr std::size_t MAX_INFLATED_BYTES = 1 << 20;

std::string FileName(const std::string& name) { return name + std::string(EXTENSION); }

std::string Upper(std::string text) {
    // toupper takes an int that must fit an unsigned char, so a negative char has to be converted
    // first.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// The part's pixels, bottom row first, as the number of colours a file of it must hold.
size_t PixelCount(const Sprite& sprite) {
    const Vec2Int size(sprite.Size());
    // Widened before the product, so that it is not computed in int.
    return static_cast<size_t>(size.x) * size.y;
}

/// The file's pixels made into a part, or nothing when they do not fit it.
SpritePtr PartFromFile(const SkinData& data, const SpritePtr& defaultSprite) {
    // Only the count is compared: a default of 16 by 16 needs exactly 256 colours. The check comes
    // before SetPixels, which ConvertToSprite calls without one.
    if (!defaultSprite || data.pixels.size() != PixelCount(*defaultSprite)) {
        Log::Warning("The skin file {} does not fit its part, and is left out", data.name);
        return nullptr;
    }
    return ConvertToSprite(*defaultSprite, TransformSerialColors(data.pixels), data.name);
}

}  // namespace

bool ExportToInternal(const Sprite& spr, const std::string& name) {
    SkinData data{name, {}};
    // Writes the whole texture, so the sprite has to fill its texture for PartFromFile to accept
    // the file later.
    for (const Color& color : spr.texture->GetPixels()) data.pixels.push_back(SerialColor::From(color));
    try {
        FileSystem::SaveBytes(Device::DataDir(), FileName(name), GZipUtility::Compress(BinaryFormat::Serialize(data)));
    } catch (const StorageError& error) {
        Log::Error("Error exporting skin: {}", error.what());
        return false;
    }
    Log::Info("Skin exported to {}/{}", Device::DataDir().string(), FileName(name));
    return true;
}

std::optional<SkinData> ImportFromInternal(const std::string& name) {
    try {
        const Bytes file = FileSystem::LoadBytes(Device::DataDir(), FileName(name));
        return BinaryFormat::Deserialize<SkinData>(GZipUtility::Decompress(file, MAX_INFLATED_BYTES));
    } catch (const StorageError& error) {
        // A missing file is a name that the player typed; one that is there is the player's own work, which is kept
        // as it is, unread, and named so that it can be looked into.
        const fs::path file = Device::DataDir() / FileName(name);
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // present and gets the warning.
        if (std::error_code missing; !fs::exists(fs::symlink_status(file, missing))) {
            Log::Info("Error importing skin: {}", error.what());
        } else {
            Log::Warning("Error importing skin: {} cannot be read and is left out, unchanged: {}", file.string(),
                         error.what());
        }
    }
    return std::nullopt;
}

std::vector<std::string> GetInternalSkins() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so no names.
    for (const fs::directory_entry& entry : fs::directory_iterator(Device::DataDir(), error)) {
        if (entry.path().extension() == EXTENSION && entry.is_regular_file(error)) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable, which settles which file wins
    // when two give the same part.
    std::ranges::sort(names);
    return names;
}

std::vector<std::shared_ptr<EntitySkinData>> ImportAllInternalSkinsData(const SpritePtr& defaultBodySprite,
                                                                        const SpritePtr& defaultFootSprite) {
    // By key in upper case, so that the skins come out in name order whatever the case of their files.
    std::map<std::string, EntitySkinData> groups;
    for (const std::string& fileName : GetInternalSkins()) {
        const size_t split = fileName.find('_');
        if (split == std::string::npos) continue;
        const std::string key = Upper(fileName.substr(0, split));
        const size_t next = fileName.find('_', split + 1);
        // The part ends at a second underscore or at the end of the name. "bob_foot_2" has split 3
        // and next 8, so four characters from 4 give "foot", under the key "BOB".
        const std::string part = fileName.substr(split + 1, next == std::string::npos ? next : next - split - 1);

        const std::optional<SkinData> data = ImportFromInternal(fileName);
        if (!data) continue;
        SpritePtr sprite;
        if (part == "body") sprite = PartFromFile(*data, defaultBodySprite);
        if (part == "foot") sprite = PartFromFile(*data, defaultFootSprite);
        // Skips before a group is made, so a skin whose files all fail to fit is not listed with
        // the default look.
        if ((part == "body" || part == "foot") && !sprite) continue;

        // The first file of a key makes the group with both defaults, and later ones find it
        // again. A skin with just a body file therefore keeps the default foot.
        EntitySkinData& group =
            groups.try_emplace(key, EntitySkinData{defaultBodySprite, defaultFootSprite, key}).first->second;
        if (part == "body") group.SetBodySprite(sprite);
        if (part == "foot") group.SetFootSprite(sprite);
    }

    std::vector<std::shared_ptr<EntitySkinData>> skins;
    for (auto& [key, group] : groups) {
        // Parts set from files are never null here, so this happens when a default is missing.
        // PartFromFile then refuses that part as well, and every skin is left out.
        if (!group.entityBodySprite || !group.entityFootSprite) {
            Log::Warning("El grupo {} no tiene ambos sprites (body y foot) completos.", key);
            continue;
        }
        skins.push_back(std::make_shared<EntitySkinData>(std::move(group)));
    }
    // Sorted by itemName, since the map's key is also the name; CustomSkinLoader::Add relies on
    // this order.
    return skins;
}

std::vector<Color> TransformSerialColors(const std::vector<SerialColor>& serialColors) {
    std::vector<Color> colors;
    colors.reserve(serialColors.size());
    for (const SerialColor& serial : serialColors) colors.push_back(serial.ToColor());
    return colors;
}

SpritePtr ConvertToSprite(const Sprite& defaultSkinToEdit, const std::vector<Color>& skinColors,
                          const std::string& skinName) {
    // The colours go into a detached copy, so that painting one skin does not change the default
    // that the others start from.
    auto sprite = std::make_shared<Sprite>(*defaultSkinToEdit.Detached());
    sprite->texture->SetPixels(skinColors);
    sprite->name = skinName;
    return sprite;
}

bool ExportToImage(const Sprite& spr, const std::string& name) {
    const TexturePtr image = Extensions::UpscaleTexture(*spr.texture, EXPORTED_IMAGE_SIZE, EXPORTED_IMAGE_SIZE);
    // Permission is requested only when it is not already held; a refusal ends the export before
    // anything is saved.
    if (!Gallery::HasPermission(GALLERY_ALBUM) && !Gallery::RequestPermission(GALLERY_ALBUM)) {
        Log::Error("Permission not granted!");
        return false;
    }
    const std::optional<fs::path> saved = Gallery::Save(image->Pixels(), GALLERY_ALBUM, name);
    CheckIfSavedCorrect(saved.has_value(), saved ? saved->string() : std::string());
    return saved.has_value();
}

void CheckIfSavedCorrect(bool success, const std::string& path) {
    if (success) {
        Log::Info("Skin IMAGE exported to gallery! {}", path);
    } else {
        Log::Error("Error exporting skin IMAGE to gallery");
    }
}

// Covers whatever GetInternalSkins lists and returns the paths really removed: a file that is
// already gone or cannot be removed is passed over. Skins already loaded in memory are not
// touched.
std::vector<std::string> DeleteAllInternalSkins() {
    std::vector<std::string> deleted;
    for (const std::string& name : GetInternalSkins()) {
        const fs::path file = Device::DataDir() / FileName(name);
        std::error_code error;
        if (fs::remove(file, error)) deleted.push_back(file.string());
    }
    return deleted;
}

// Does not look at the part in the name: any readable file with as many pixels as `defSprite`
// becomes a sprite, in the order of the file names.
std::vector<SpritePtr> ImportAllInternalSkins(const SpritePtr& defSprite) {
    std::vector<SpritePtr> sprites;
    for (const std::string& name : GetInternalSkins()) {
        const std::optional<SkinData> data = ImportFromInternal(name);
        if (!data) continue;
        if (SpritePtr sprite = PartFromFile(*data, defSprite)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace duskar::SkinExporter
