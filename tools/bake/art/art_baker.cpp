/*
 * Turns drawing scripts and PNG files into atlas pages, an index and contact sheets, and writes
 * only what has changed. Scripts are painted first, then PNGs replace or join the painted sprites,
 * and only then is the atlas packed. Pictures are passed on as `Output`s, whose drawing is put off
 * until `WriteChanged` finds them stale. These refer to the sprites and pages by address, so both
 * must stay alive and unmoved until the writing is done.
 */
#include "bake/art/art_baker.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/art/atlas.h"
#include "bake/art/contact_sheet.h"
#include "bake/art/painter.h"
#include "bake/common/files.h"
#include "bake/common/parallel.h"
#include "bake/common/source_error.h"

namespace duskar::bake {
namespace {

namespace fs = std::filesystem;

/// An imported PNG with a longer side than this counts as an illustration.
constexpr int LARGE_PNG_SIDE = 256;

/// A picture to write, with a hash of all that goes into it.
struct Output {
    fs::path path;
    std::uint64_t hash;
    // Called only for a picture that has to be written, and from within a `ParallelFor`, so it
    // must not change shared state.
    std::function<Image()> draw;
};

// An empty `match` is found in every name and so lets all sprites of the chosen files through.
// Files are compared by identity and not by spelling, so a relative path will do.
bool IsWanted(const ArtJob& job, const Definition& sprite) {
    if (job.only.empty()) return true;
    return sprite.Name().find(job.match) != std::string::npos &&
           std::ranges::any_of(job.only, [&](const fs::path& file) { return fs::equivalent(file, sprite.file); });
}

std::vector<Sprite> PaintSources(const ArtJob& job) {
    const fs::path paletteFile = job.source / "palette.txt";
    const Palette palette(paletteFile.string(), ReadFile(paletteFile));
    Script script;
    // All sources are read even when few are wanted, because `PaintSprite` is given the whole
    // script to draw from.
    for (const fs::path& file : FindFiles(job.source, ".art")) script.AddSource(file.string(), ReadFile(file));

    std::vector<const Definition*> wanted = script.Sprites();
    std::erase_if(wanted, [&](const Definition* sprite) { return !IsWanted(job, *sprite); });
    std::vector<std::vector<Sprite>> painted(wanted.size());
    // Each task writes to its own slot, so no lock is needed and the order of the sprites does not
    // depend on timing.
    ParallelFor(wanted.size(), [&](std::size_t i) { painted[i] = PaintSprite(*wanted[i], script, palette); });

    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        for (Sprite& sprite : painted[i]) {
            // One definition can yield several sprites, so names are compared across all the
            // results and not just between definitions.
            if (!names.insert(sprite.name).second) {
                throw SourceError(sprite.source, wanted[i]->statement.line,
                                  fmt::format("'{}' is both a sprite and a frame of another", sprite.name));
            }
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

void ImportPngs(const fs::path& source, std::vector<Sprite>& sprites) {
    for (const fs::path& file : FindFiles(source, ".png")) {
        // `icons/sword.png` under the source folder becomes "icons/sword".
        const std::string name = file.lexically_relative(source).replace_extension().generic_string();
        Image image = ReadPng(file);
        const glm::dvec2 size(image.width, image.height);
        if (const auto drawn = std::ranges::find(sprites, name, &Sprite::name); drawn != sprites.end()) {
            // The pivot keeps its relative place, which takes the size of the old image, so this
            // must come before the image is replaced. A pivot of (8, 16) on 16 by 16 becomes (16,
            // 32) on 32 by 32.
            drawn->pivot *= size / glm::dvec2(drawn->image.width, drawn->image.height);
            drawn->image = std::move(image);
        } else {
            // A PNG without a drawn namesake has its pivot at the centre. All of these share one
            // made-up source, which gathers them on a single contact sheet, `imported.png`.
            sprites.push_back({.name = name,
                               .source = (source / "imported").string(),
                               .image = std::move(image),
                               .pivot = size / 2.0,
                               .large = std::max(size.x, size.y) > LARGE_PNG_SIDE});
        }
    }
}

std::vector<Output> ContactSheets(const ArtJob& job, const std::vector<Sprite>& sprites) {
    std::map<std::string, std::vector<const Sprite*>> bySource;
    for (const Sprite& sprite : sprites) bySource[sprite.source].push_back(&sprite);

    std::vector<Output> sheets;
    for (const auto& [source, shown] : bySource) {
        std::string name = fs::path(source).lexically_relative(job.source).replace_extension(".png").generic_string();
        // The sheets lie in one flat folder, so `ui/icons.art` gives `ui_icons.png`.
        std::ranges::replace(name, '/', '_');
        std::uint64_t hash = HashBytes(std::to_string(job.zoom));
        for (const Sprite* sprite : shown) {
            // The width is hashed because the pixels alone do not tell the shape: 2 by 8 and 4 by
            // 4 have equally many bytes.
            hash = HashBytes(
                fmt::format("{} {} {} {}", sprite->name, sprite->image.width, sprite->pivot.x, sprite->pivot.y), hash);
            hash = HashBytes(sprite->image.Bytes(), hash);
        }
        // The list of pointers is copied, as `bySource` is gone by the time the sheet is drawn.
        // The sprites themselves are not copied.
        sheets.push_back({job.out / "sheets" / name, hash,
                          [shown = shown, zoom = job.zoom] { return DrawContactSheet(shown, zoom); }});
    }
    return sheets;
}

bool Holds(const fs::path& file, const std::string& text) { return fs::exists(file) && ReadFile(file) == text; }

/// Encoding is most of a bake, so each picture's hash is kept and an unchanged one is skipped.
std::vector<fs::path> WriteChanged(const fs::path& hashFolder, const std::vector<Output>& outputs) {
    // One slot for each output, so the tasks do not share any. Those skipped stay empty and are
    // erased at the end.
    std::vector<fs::path> written(outputs.size());
    ParallelFor(outputs.size(), [&](std::size_t i) {
        const Output& output = outputs[i];
        // The hash file is named after the file name alone, so two outputs must not share a name
        // even in different folders.
        const fs::path hashFile = hashFolder / output.path.filename().replace_extension(".hash");
        const std::string hash = std::to_string(output.hash);
        // The picture must exist as well, so deleting it is enough to have it drawn again.
        if (fs::exists(output.path) && Holds(hashFile, hash)) return;
        WritePng(output.path, output.draw());
        // The hash follows the picture: if writing the picture fails, the new hash is not recorded
        // and the next bake tries again.
        WriteFile(hashFile, hash);
        written[i] = output.path;
    });
    std::erase(written, fs::path());
    return written;
}

}  // namespace

std::vector<fs::path> BakeArt(const ArtJob& job) {
    const fs::path hashFolder = job.out / "sheets" / ".hashes";
    std::vector<Sprite> sprites = PaintSources(job);
    if (!job.only.empty()) {
        if (sprites.empty()) throw std::runtime_error("no sprite matches");
        const std::vector<Output> sheets = ContactSheets(job, sprites);
        // Whoever asks for a sheet is told where it is, changed or not.
        for (const Output& sheet : sheets) fs::remove(sheet.path);
        // With the pictures removed, `WriteChanged` finds none of them in place and so draws and
        // lists each one, even where its hash still matches.
        return WriteChanged(hashFolder, sheets);
    }

    ImportPngs(job.source, sprites);
    const Atlas atlas = PackAtlas(sprites);
    std::vector<Output> outputs = ContactSheets(job, sprites);
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        const Image& page = atlas.pages[i];
        // The page is already drawn in memory, so for an unchanged one it is the PNG encoding that
        // is saved. The reference holds because `atlas` outlives the call to `WriteChanged`.
        outputs.push_back({job.out / "art" / Atlas::PageName(i), HashBytes(page.Bytes()), [&page] { return page; }});
    }
    std::vector<fs::path> written = WriteChanged(hashFolder, outputs);
    // The index is small text and is compared as a whole, without a hash file.
    if (const fs::path index = job.out / "art" / "index.json"; !Holds(index, atlas.index)) {
        WriteFile(index, atlas.index);
        written.push_back(index);
    }
    return written;
}

}  // namespace duskar::bake
