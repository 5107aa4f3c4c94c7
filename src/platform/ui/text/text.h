#pragma once

#include <limits>
#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/text/text_layout.h"

namespace duskar {

class FontMaterial;

/// A label: white with a dark outline, centred, and wrapped to its rectangle unless told otherwise. It reads the tags
/// of `RichText`; data/ui.yaml names and numbers the sprites of `<sprite>`. In the world it needs a `WorldCanvas`.
///
///     Text: {text: "<sprite name=Gold> 12", fontSize: 48, align: left, color: "#ffd23e"}
///     Text: {autoSize: true, minFontSize: 24, wrap: false}     # shrinks from `fontSize` until it fits
///     Text: {color: "#3b2416", outlineWidth: 0, align: top-left, margin: 18, lineSpacing: 1.1}
///
/// Other fields: `outlineColor`, `shadowColor`, `shadowOffset`, `richText` and `maxVisibleCharacters`. A rectangle
/// without a width does not wrap, and nothing is cut off at the rectangle's edges.
class Text : public Graphic, public ILayoutContent {
public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetRichText(bool readsTags);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool IsAutoSized() const { return _autoSize; }
    void SetAutoSize(bool autoSize);
    void SetWrap(bool wrap);
    void SetAlignment(Alignment alignment);
    const Margins& GetMargins() const { return _margins; }
    void SetMargins(const Margins& margins);

    /// The characters after so many keep their place but are not drawn.
    int MaxVisibleCharacters() const { return _maxVisible; }
    void SetMaxVisibleCharacters(int count);

    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color);
    /// In font sizes.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    Color ShadowColor() const { return _shadowColor; }
    void SetShadow(Color color, Vec2 offset);
    /// What every label draws its letters with: its shadow when the label sets none, and how bold the faces are.
    static FontMaterial& SharedMaterial();

    float PreferredSize(int axis) override;
    /// The lines as they stand in the rectangle.
    const TextLayout& Layout();

    // Single characters. Tags do not count, and a picture counts as one.

    int CharacterCount() { return static_cast<int>(Layout().characters.size()); }
    /// Has ink, and is within the limit.
    bool IsCharacterVisible(int index);
    /// A character's corners, to move or recolour. The change lasts until `ResetCharacters`, or until the text, its
    /// colour or its layout changes.
    Quad& EditCharacter(int index);
    void ResetCharacters();
    /// Where a caret before that character stands; the count gives the end of the text.
    float CaretX(int index);

protected:
    void BuildMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override;
    void OnColorChanged() override { ResetCharacters(); }
    void OnDrawScale(float pixelsPerUnit) override;

private:
    enum class Layer { Shadow, Outline, Face };

    void InvalidateText();
    void InvalidateLayout();
    const RichText& Parsed();
    TextLayout MakeLayout(float fontSize, float width);
    TextLayout MakeFittingLayout(Vec2 room);
    std::vector<Quad>& CharacterQuads();
    void AddCharacter(UIMesh& mesh, int index, Layer layer);
    Color ShownShadowColor() const;

    std::string _text;
    bool _readsTags = true;
    float _fontSize = 40;
    bool _autoSize = false;
    float _minFontSize = 16;
    bool _wrap = true;
    float _lineSpacing = 1;
    Alignment _alignment;
    Margins _margins;
    int _maxVisible = ALL_CHARACTERS;
    Color _outlineColor = Color::FromBytes(0x12, 0x0d, 0x1a);  // the art's ink
    float _outlineWidth = 0.1f;
    Color _shadowColor = Color::Clear();
    Vec2 _shadowOffset{0, -4};

    // Each is worked out from the one before when it is first needed.
    std::optional<RichText> _parsed;
    std::vector<SpritePtr> _pictures;
    std::optional<TextLayout> _layout;
    Rect _layoutRect;
    std::vector<Quad> _quads;

    /// The pixels to a unit that the letters are rasterised for, and those of the last drawing.
    float _rasterScale = 1;
    float _drawnScale = 0;
    int64_t _drawnFrame = -1;
    /// That of the shared material when the mesh was made.
    int _materialVersion = 0;
};

}  // namespace duskar
