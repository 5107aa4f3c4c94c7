#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "progression/skins/skin_data.h"

namespace duskar {

struct EntitySkinData;

/// The skin files in the data folder, one for each part of a skin (`BOB_body.QVSkin`, `BOB_foot.QVSkin`), and the
/// export of a part as a picture into the gallery. Names come from the player: one that would lead out of the folder
/// is refused.
namespace SkinExporter {

inline constexpr std::string_view EXTENSION = ".QVSkin";
inline constexpr std::string_view BODY_SUFFIX = "_body";
inline constexpr std::string_view FOOT_SUFFIX = "_foot";
inline constexpr std::string_view GALLERY_ALBUM = "Duskar";
/// A part of 36 x 48 is stretched 20 times across and 15 times up.
inline constexpr int EXPORTED_IMAGE_SIZE = 720;

/// Writes the pixels of the sprite as the file `name`.QVSkin, in place of any of that name, whole or not at all.
/// Whether it was written; a failure is logged.
bool ExportToInternal(const Sprite& spr, const std::string& name);
/// Nothing, with the reason in the log, when the file is missing, damaged or of another kind.
std::optional<SkinData> ImportFromInternal(const std::string& name);
/// The names of the skin files without their extension, in name order.
std::vector<std::string> GetInternalSkins();
/// Every skin that the files make, in name order. The default sprites stand in for a part that has no file, and give
/// each part its size: a file of another size is left out.
std::vector<std::shared_ptr<EntitySkinData>> ImportAllInternalSkinsData(const SpritePtr& defaultBodySprite,
                                                                        const SpritePtr& defaultFootSprite);

std::vector<Color> TransformSerialColors(const std::vector<SerialColor>& serialColors);
/// A sprite with the frame of the default one over a texture of its own, which holds the colours. Throws when their
/// number is not the default sprite's size.
SpritePtr ConvertToSprite(const Sprite& defaultSkinToEdit, const std::vector<Color>& skinColors,
                          const std::string& skinName);

/// Saves the part, enlarged to 720 x 720, as the picture `name`.png in the gallery. Whether it was saved.
bool ExportToImage(const Sprite& spr, const std::string& name);
/// Logs the gallery's answer.
void CheckIfSavedCorrect(bool success, const std::string& path);

/// Deletes every skin file, and gives their paths.
std::vector<std::string> DeleteAllInternalSkins();
/// One sprite over the default for each skin file that has its size.
std::vector<SpritePtr> ImportAllInternalSkins(const SpritePtr& defSprite);

}  // namespace SkinExporter
}  // namespace duskar
