/*
 * Draws a label from a chain of cached stages: the raw text is parsed, laid out, turned into one
 * editable quad per character, and built into a mesh. Each setter drops the stages that depend on
 * it, and they are made again on demand, starting from Layout or BuildMesh. Dropping the parsed
 * text also drops the layout, so a present layout implies a present parse; CharacterQuads and
 * AddCharacter rely on this when they read `_parsed` directly. Quads last until the next layout,
 * and edits to them with it.
 */
#include "platform/ui/text/text.h"

#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/ui/text/font_material.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/inline_pictures.h"
#include "platform/ui/ui_system.h"

namespace duskar {
namespace {

// Each halving cuts the range in two: from 16 to 48, six leave a range of 0.5.
constexpr int AUTO_SIZE_HALVINGS = 6;
/// Two scales closer than this, as a ratio, share their letters.
constexpr float SCALE_TOLERANCE = 0.002f;
constexpr float SMALLEST_SCALE = 0.01f;

bool IsSameScale(float a, float b) { return std::abs(a - b) <= a * SCALE_TOLERANCE; }

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", &Text::SetText);
    fields.Optional("richText", &Text::_readsTags);
    fields.Optional("fontSize", &Text::SetFontSize);
    fields.Optional("autoSize", &Text::_autoSize);
    fields.Optional("minFontSize", &Text::_minFontSize);
    fields.Optional("wrap", &Text::_wrap);
    fields.Optional("lineSpacing", &Text::_lineSpacing);
    fields.Optional("align", &Text::_alignment);
    fields.Optional("margin", &Text::_margins);
    fields.Optional("maxVisibleCharacters", &Text::SetMaxVisibleCharacters);
    fields.Optional("outlineColor", &Text::SetOutlineColor);
    fields.Optional("outlineWidth", &Text::SetOutlineWidth);
    fields.Optional("shadowColor", &Text::_shadowColor);
    fields.Optional("shadowOffset", &Text::_shadowOffset);
    fields.Action("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the layout and any edits to single characters.
    if (text == _text) return;
    _text = std::move(text);
    InvalidateText();
}

void Text::SetRichText(bool readsTags) {
    _readsTags = readsTags;
    InvalidateText();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    InvalidateLayout();
}

void Text::SetAutoSize(bool autoSize) {
    _autoSize = autoSize;
    InvalidateLayout();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    InvalidateLayout();
}

void Text::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    InvalidateLayout();
}

void Text::SetMargins(const Margins& margins) {
    _margins = margins;
    InvalidateLayout();
}

void Text::SetMaxVisibleCharacters(int count) {
    // The layout still holds every character, so a text revealed letter by letter does not shift
    // or wrap differently as it grows.
    _maxVisible = count;
    MarkMeshDirty();
}

void Text::SetOutlineColor(Color color) {
    _outlineColor = color;
    MarkMeshDirty();
}

void Text::SetOutlineWidth(float width) {
    _outlineWidth = width;
    MarkMeshDirty();
}

void Text::SetShadow(Color color, Vec2 offset) {
    _shadowColor = color;
    _shadowOffset = offset;
    MarkMeshDirty();
}

FontMaterial& Text::SharedMaterial() { return System::Get<UISystem>().GetFontMaterial(); }

// The material is shared and tells no label of a change. BuildMesh notes the version it drew with,
// and this compares it with the present one.
bool Text::IsMeshStale() const { return _materialVersion != SharedMaterial().Version(); }

Color Text::ShownShadowColor() const { return _shadowColor.a > 0 ? _shadowColor : SharedMaterial().UnderlayColor(); }

void Text::InvalidateText() {
    _parsed.reset();
    InvalidateLayout();
}

void Text::InvalidateLayout() {
    _layout.reset();
    MarkMeshDirty();
    MarkLayoutDirty();
}

const RichText& Text::Parsed() {
    if (_parsed) return *_parsed;
    RichText parsed = _readsTags ? RichText::Parse(_text) : RichText::Plain(_text);
    // Rewrites characters in `parsed` whose sprite is missing, so it runs before the result is
    // stored.
    _pictures = ResolveInlinePictures(parsed);
    const auto isGlyph = [](const InlinePicture& picture) { return picture.kind == InlinePicture::Kind::ActionGlyph; };
    if (std::ranges::any_of(parsed.pictures, isGlyph)) {
        // The picture for an action depends on the device in use, so the text has to be parsed
        // again when that changes.
        Input::OnLastControllerChanged().Subscribe(this, &Text::InvalidateText);
    }
    return _parsed.emplace(std::move(parsed));
}

TextLayout Text::MakeLayout(float fontSize, float width) {
    const RichText& parsed = Parsed();
    std::vector<float> aspects;
    // Parsed has just filled `_pictures`. Missing ones get 0 so that the indexes still match.
    for (const SpritePtr& picture : _pictures) aspects.push_back(picture ? picture->Size().x / picture->Size().y : 0);

    TextLayout::Options options{.fontSize = fontSize, .lineSpacing = _lineSpacing, .pictureAspects = aspects};
    if (_wrap && width > 0) options.maxWidth = width;
    return TextLayout::Make(parsed, System::Get<UISystem>().GetFont(), options);
}

TextLayout Text::MakeFittingLayout(Vec2 room) {
    constexpr float SLACK = 0.1f;
    const auto fits = [room](const TextLayout& layout) {
        // Room of zero or less sets no limit along that axis.
        const auto fitsAlong = [&](int axis) { return room[axis] <= 0 || layout.size[axis] <= room[axis] + SLACK; };
        return !layout.breaksInsideWord && fitsAlong(X_AXIS) && fitsAlong(Y_AXIS);
    };
    TextLayout layout = MakeLayout(_fontSize, room.x);
    if (!_autoSize || fits(layout)) return layout;

    // Keeps the range in order when the least size is above the font size.
    float small = std::min(_minFontSize, _fontSize);
    float large = _fontSize;
    // `large` is a size that did not fit; `small` has fitted or is still the lower limit. With
    // sizes 16 to 40, the first try is 28, then 34 or 22. If nothing fits, the lower limit is used
    // all the same.
    for (int i = 0; i < AUTO_SIZE_HALVINGS; ++i) {
        const float middle = (small + large) / 2;
        (fits(MakeLayout(middle, room.x)) ? small : large) = middle;
    }
    // Whole sizes let labels share their rasterised letters.
    return MakeLayout(std::floor(small), room.x);
}

float Text::PreferredSize(int axis) {
    // The width is asked for without wrapping. The height depends on the width the rectangle has
    // now, so that must be set first.
    const float width = axis == X_AXIS ? 0 : GetRectTransform().Size().x - _margins.Total().x;
    return MakeLayout(_fontSize, width).size[axis] + _margins.Total()[axis];
}

const TextLayout& Text::Layout() {
    const Rect rect = GetRectTransform().LocalRect();
    // A resized rectangle does not reset the layout, so its bounds are compared here.
    if (_layout && rect == _layoutRect) return *_layout;

    const Rect box = _margins.Inside(rect);
    _layout = MakeFittingLayout(box.Size());
    _layout->Align(box, _alignment.point);
    _layoutRect = rect;
    // The quads were placed by the old layout; CharacterQuads makes them again.
    _quads.clear();
    return *_layout;
}

bool Text::IsCharacterVisible(int index) {
    // The limit is tested first, which spares the layout for characters beyond it. A box without
    // width has nothing to draw.
    return index < _maxVisible && Layout().characters.at(index).bounds.Size().x > 0;
}

Quad& Text::EditCharacter(int index) {
    MarkMeshDirty();
    // The reference points into `_quads` and is good only until a new layout or ResetCharacters
    // clears them.
    return CharacterQuads().at(index);
}

void Text::ResetCharacters() {
    _quads.clear();
    MarkMeshDirty();
}

float Text::CaretX(int index) {
    const auto& characters = Layout().characters;
    if (index < std::ssize(characters)) return characters.at(index).pen.x;
    // Past the last character, the caret stands after its advance.
    if (!characters.empty()) return characters.back().pen.x + characters.back().advance;
    const Rect box = _margins.Inside(_layoutRect);
    // An empty text puts the caret where its first letter would be aligned: in a box from 0 to
    // 200, centred text gives 100. Layout, called above, has brought `_layoutRect` up to date.
    return Lerp(box.min.x, box.max.x, _alignment.point.x);
}

std::vector<Quad>& Text::CharacterQuads() {
    const auto& placed = Layout().characters;
    // Starts after the quads that exist, so those already edited are left alone.
    for (size_t i = _quads.size(); i < placed.size(); ++i) {
        const StyledCharacter& character = _parsed->characters[i];
        // The label's alpha is set to 1 here because the next line multiplies by it; otherwise it
        // would count twice. A tag's alpha of 0.5 in a label of 0.5 gives 0.25. Pictures take only
        // the alpha, not the tint.
        const Color color = character.picture >= 0 ? Color::White() : character.color.value_or(GetColor().WithAlpha(1));
        _quads.push_back(MakeQuad(placed[i].bounds, {}, color.WithAlpha(color.a * GetColor().a)));
    }
    return _quads;
}

void Text::OnDrawScale(float pixelsPerUnit) {
    // Kept above zero for the logarithm below and the division by `_rasterScale` in AddCharacter.
    float scale = std::max(pixelsPerUnit, SMALLEST_SCALE);
    // While it grows or shrinks, letters come from a few sizes a factor of two apart and are not made anew each frame.
    const bool isChanging = _drawnScale > 0 && Time::Frame() - _drawnFrame <= 1 && !IsSameScale(scale, _drawnScale);
    _drawnScale = scale;
    _drawnFrame = Time::Frame();
    // Rounded up, so that letters are shrunk rather than stretched: 1.3 uses 2, and 0.6 uses 1.
    // Once the scale holds still, the next frame takes the exact one.
    if (isChanging) scale = std::exp2(std::ceil(std::log2(scale)));

    if (IsSameScale(scale, _rasterScale)) return;
    _rasterScale = scale;
    MarkMeshDirty();
}

void Text::BuildMesh(UIMesh& mesh) {
    _materialVersion = SharedMaterial().Version();
    // Also brings the parse, the layout and the quads up to date, which AddCharacter reads without
    // checking.
    const int count = static_cast<int>(CharacterQuads().size());
    // Every outline goes under every face, or it would bite into the letter before it.
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Face}) {
        if (layer == Layer::Shadow && ShownShadowColor().a <= 0) continue;
        if (layer == Layer::Outline && (_outlineWidth <= 0 || _outlineColor.a <= 0)) continue;
        for (int i = 0; i < count; ++i) {
            if (IsCharacterVisible(i)) AddCharacter(mesh, i, layer);
        }
    }
}

void Text::AddCharacter(UIMesh& mesh, int index, Layer layer) {
    const StyledCharacter& character = _parsed->characters[index];
    const PlacedCharacter& placed = _layout->characters[index];
    MeshQuad quad;
    if (character.picture >= 0) {
        // Pictures have neither shadow nor outline.
        if (layer != Layer::Face) return;
        // Cannot be null: a character whose sprite was missing has lost its picture index.
        const SpritePtr& picture = _pictures[character.picture];
        quad = {MakeQuad(placed.bounds, picture->Uv(), {}), picture->texture};
    } else {
        const float dilation = SharedMaterial().FaceDilate() * FontMaterial::FULL_DILATION;
        // In font sizes. With a dilation of 0.5 and an outline of 0.1, the face grows by 0.05 and
        // the layers behind it by 0.15, so the rim keeps its width.
        const float growth = dilation + (layer == Layer::Face ? 0 : _outlineWidth);
        const auto glyph = System::Get<UISystem>().Glyphs().Find(character.code, placed.size * _rasterScale, growth);
        if (!glyph.texture) return;
        // The rectangle's corner is drawn on a whole pixel, and so the baseline is.
        Vec2 pen = placed.pen + (layer == Layer::Shadow ? _shadowOffset : Vec2(0));
        // At a raster scale of 2, a pen 10.3 above the rectangle's bottom is at 20.6 pixels, goes
        // to 21, and comes back as 10.5.
        pen.y = _layoutRect.min.y + std::round((pen.y - _layoutRect.min.y) * _rasterScale) / _rasterScale;
        const Rect area{pen + glyph.bounds.min * placed.size, pen + glyph.bounds.max * placed.size};
        quad = {MakeQuad(area, glyph.uv, {}), glyph.texture};
    }

    // The quad as it was before edits. The glyph's own quad differs from it in size, so only the
    // movement of each corner is carried over, and an unedited character moves by zero.
    const Quad rest = MakeQuad(placed.bounds, {}, {});
    const Color backing = layer == Layer::Shadow ? ShownShadowColor() : _outlineColor;
    for (size_t corner = 0; corner < rest.size(); ++corner) {
        const Vertex& edited = _quads[index][corner];
        Vertex& vertex = quad.vertices[corner];
        vertex.position += edited.position - rest[corner].position;
        // Shadow and outline keep their own colour but fade with the letter: an alpha of 0.8
        // behind a corner at 0.5 becomes 0.4.
        vertex.color = layer == Layer::Face ? edited.color : backing.WithAlpha(backing.a * edited.color.a);
    }
    mesh.push_back(std::move(quad));
}

}  // namespace duskar
