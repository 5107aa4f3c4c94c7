#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"

namespace duskar {

/// Which part of an image its fill amount shows.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite stretched over its rectangle, nine-sliced if it has a border; without a sprite, a plain colour.
///
///     Image: {sprite: ui/window}
///     Image: {sprite: icons/coin_gold, preserveAspect: true}
///     Image: {sprite: ui/fill_health, fill: FromLeft, fillAmount: 0.7}
///     Image: {color: "#000000a0", blocksPointer: true}
///
/// `pixelSize` is the units to an art pixel in borders, in tiles (`tiled: true` repeats the sprite) and in the size
/// that a layout gives the image. A round fill starts at the top and takes no notice of borders.
class Image : public Graphic, public ILayoutContent {
public:
    static void Describe(Fields<Image>& fields);

    const SpritePtr& GetSprite() const { return _sprite; }
    /// Once it has had a sprite, an image without one shows nothing.
    void SetSprite(SpritePtr sprite);
    /// Shows a whole texture, such as a camera's or a video's, whatever size that has from time to time.
    void SetTexture(TexturePtr texture);

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    void SetPreserveAspect(bool preserve);

    /// Shows the sprite whose name is this one's followed by `suffix`. Where there is none, tints this one instead.
    /// `tint` applies either way.
    void SetVariant(std::string suffix, Color fallbackTint, Color tint = {});

    float PreferredSize(int axis) override;

protected:
    void BuildMesh(UIMesh& mesh) override;
    void OnDrawScale(float pixelsPerUnit) override;

private:
    SpritePtr _sprite;
    bool _expectsSprite = false;
    bool _showsWholeTexture = false;
    float _pixelSize = UI_UNITS_PER_PIXEL;
    bool _preserveAspect = false;
    bool _tiled = false;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    std::string _variantSuffix;
    Color _variantTint;
    Color _fallbackTint;
};

}  // namespace duskar
