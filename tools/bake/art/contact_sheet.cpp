/*
 * Puts many sprites on one labelled sheet. Each sprite becomes a cell that holds its rendered
 * label, a layout pass gives the cells their places and zooms and returns the size of the sheet,
 * and a drawing pass fills them in. Layout may run several times while a zoom is being chosen and
 * overwrites the cells each time. The last run must therefore use the final zoom, before the sheet
 * is allocated and drawn.
 */
#include "bake/art/contact_sheet.h"

#include "bake/art/font.h"
#include "bake/art/geometry.h"

namespace duskar::bake {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int COMFORTABLE_HEIGHT = 1300;
constexpr int MAX_ZOOM = 5;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 16;
constexpr int TICK_LENGTH = 4;
constexpr Rgba PAPER{44, 48, 58, 255};
constexpr Rgba BACKING{104, 124, 116, 255};
constexpr Rgba TICK{255, 220, 90, 255};

struct Cell {
    const Sprite* sprite;
    Image label;
    int x = 0, y = 0, zoom = 1;
};

/// The name without its first folder; the later frames of a set only get their number.
std::string Label(const std::string& name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    // "a/b/0" becomes "b/0" and "a/b/3" becomes "3".
    const std::string tail = name.substr(name.rfind('/') + 1);
    const bool laterFrame = tail != "0" && tail.find_first_not_of("0123456789") == std::string::npos;
    return laterFrame ? tail : name.substr(name.find('/') + 1);
}

/// Places the cells in rows and returns the size of the sheet.
glm::ivec2 LayOut(std::vector<Cell>& cells, int zoom) {
    glm::ivec2 size(GAP), at(GAP);
    for (Cell& cell : cells) {
        const Image& image = cell.sprite->image;
        // A picture 500 wide gets at most 1580 / 500 = 3. One wider than 1580 stays at 1 and makes
        // the sheet wider than SHEET_WIDTH.
        cell.zoom = std::clamp((SHEET_WIDTH - 2 * GAP) / image.width, 1, zoom);
        const int width = std::max(image.width * cell.zoom, cell.label.width) + GAP;
        // A cell at the start of a row never breaks again, however wide it is. size.y lies below
        // everything placed so far, so rows cannot overlap.
        if (at.x > GAP && at.x + width > SHEET_WIDTH) at = {GAP, size.y};
        cell.x = at.x;
        cell.y = at.y;
        at.x += width;
        size = glm::max(size, {at.x, at.y + LABEL_HEIGHT + TICK_LENGTH + image.height * cell.zoom + GAP});
    }
    return size;
}

void DrawCell(Image& sheet, const Cell& cell) {
    Area{0, 0, cell.label.width, cell.label.height}.ForEach(
        [&](int x, int y) { sheet.At(cell.x + x, cell.y + y) = Over(cell.label.At(x, y), PAPER); });

    const Image& image = cell.sprite->image;
    const Area picture{0, 0, image.width * cell.zoom, image.height * cell.zoom};
    const int top = cell.y + LABEL_HEIGHT + TICK_LENGTH;
    const glm::ivec2 pivot = cell.sprite->pivot * double(cell.zoom);
    // The ring round the picture fits between the label above and the GAP on the other sides.
    picture.Grown(TICK_LENGTH).ForEach([&](int x, int y) {
        if (picture.Contains(x, y)) {
            sheet.At(cell.x + x, top + y) = Over(image.At(x / cell.zoom, y / cell.zoom), BACKING);
        } else if (x == pivot.x || y == pivot.y) {
            sheet.At(cell.x + x, top + y) = TICK;
        }
    });
}

}  // namespace

Image DrawContactSheet(const std::vector<const Sprite*>& sprites, int zoom) {
    std::vector<Cell> cells;
    cells.reserve(sprites.size());
    for (const Sprite* sprite : sprites) cells.push_back({sprite, RenderText(Label(sprite->name), LABEL_HEIGHT)});
    if (zoom <= 0) {
        // Stops at the largest zoom that fits, or at 2 even if the sheet is then too tall.
        zoom = MAX_ZOOM;
        while (zoom > 2 && LayOut(cells, zoom).y > COMFORTABLE_HEIGHT) --zoom;
    }
    const glm::ivec2 size = LayOut(cells, zoom);
    Image sheet(size.x, size.y, PAPER);
    for (const Cell& cell : cells) DrawCell(sheet, cell);
    return sheet;
}

}  // namespace duskar::bake
