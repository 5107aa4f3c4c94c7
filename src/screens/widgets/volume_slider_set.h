#pragma once

#include "framework/audio/audio_manager.h"
#include "platform/core/ref.h"

namespace duskar {

class Slider;

/// The master, music and effects sliders of a window that sets the volumes. Each stops at `snapPoints` evenly spaced
/// places and gives its channel the volume of the place it stops at, which is saved; reaching another place than the
/// last plays the window's own click.
class VolumeSliderSet : public Tracked {
public:
    struct Click {
        ActionType action;
        SoundOptions options;
    };

    VolumeSliderSet(int snapPoints, Click click) : _snapPoints(snapPoints), _click(click) {}

    /// Reads the saved volumes (1 where none is saved), applies them again, sets the sliders to them without a click,
    /// and from then on follows the sliders.
    void Load(Ref<Slider> master, Ref<Slider> music, Ref<Slider> sfx);

private:
    void MasterSlider_OnValueChanged(float value);
    void MusicSlider_OnValueChanged(float value);
    void SfxSlider_OnValueChanged(float value);
    void SnapVolume(Slider& slider, AudioType channel, float value, float& lastSnapped) const;

    int _snapPoints;
    Click _click;
    Ref<Slider> _masterVolumeSlider;
    Ref<Slider> _musicVolumeSlider;
    Ref<Slider> _sfxVolumeSlider;
    float _volumeMaster = 1;
    float _volumeSfx = 1;
    float _volumeMusic = 1;
    float tmpSnappedSfxValue = 0;
    float tmpSnappedMusicValue = 0;
    float tmpSnappedMasterValue = 0;
};

}  // namespace duskar
