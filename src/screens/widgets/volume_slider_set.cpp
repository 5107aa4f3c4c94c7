/*
 * Load reads the three saved volumes, writes them back to the audio manager and shows them on the
 * sliders before it subscribes to their changes. From then on a moved slider goes through its own
 * handler into SnapVolume, which brings the value to a stop, sets the channel and moves the handle
 * there. The sliders and their last stops live in the object, so Load has to run before a handler
 * does.
 */
#include "screens/widgets/volume_slider_set.h"

#include "framework/utils/arithmetic.h"
#include "platform/ui/widgets/slider.h"

namespace duskar {

void VolumeSliderSet::Load(Ref<Slider> master, Ref<Slider> music, Ref<Slider> sfx) {
    _masterVolumeSlider = std::move(master);
    _musicVolumeSlider = std::move(music);
    _sfxVolumeSlider = std::move(sfx);

    _volumeMaster = AudioManager::GetAudioVolume(AudioType::Master);
    _volumeMusic = AudioManager::GetAudioVolume(AudioType::Music);
    _volumeSfx = AudioManager::GetAudioVolume(AudioType::Sfx);
    AudioManager::SetAudioVolume(AudioType::Master, _volumeMaster);
    AudioManager::SetAudioVolume(AudioType::Music, _volumeMusic);
    AudioManager::SetAudioVolume(AudioType::Sfx, _volumeSfx);

    _masterVolumeSlider->SetValueWithoutNotify(_volumeMaster);
    _musicVolumeSlider->SetValueWithoutNotify(_volumeMusic);
    _sfxVolumeSlider->SetValueWithoutNotify(_volumeSfx);
    _masterVolumeSlider->OnValueChanged.Subscribe(this, &VolumeSliderSet::MasterSlider_OnValueChanged);
    _musicVolumeSlider->OnValueChanged.Subscribe(this, &VolumeSliderSet::MusicSlider_OnValueChanged);
    _sfxVolumeSlider->OnValueChanged.Subscribe(this, &VolumeSliderSet::SfxSlider_OnValueChanged);
}

void VolumeSliderSet::MasterSlider_OnValueChanged(float value) {
    SnapVolume(*_masterVolumeSlider, AudioType::Master, value, tmpSnappedMasterValue);
}

void VolumeSliderSet::MusicSlider_OnValueChanged(float value) {
    SnapVolume(*_musicVolumeSlider, AudioType::Music, value, tmpSnappedMusicValue);
}

void VolumeSliderSet::SfxSlider_OnValueChanged(float value) {
    SnapVolume(*_sfxVolumeSlider, AudioType::Sfx, value, tmpSnappedSfxValue);
}

void VolumeSliderSet::SnapVolume(Slider& slider, AudioType channel, float value, float& lastSnapped) const {
    const float snapped = UtilsClass::SnapToPoints(value, slider.MinValue(), slider.MaxValue(), _snapPoints);
    AudioManager::SetAudioVolume(channel, snapped);
    // Without a notification, since the change would otherwise raise OnValueChanged and enter this
    // handler again.
    slider.SetValueWithoutNotify(snapped);
    // Volume and handle are already set by now, so a drag that stays at one stop skips only the
    // click.
    if (snapped == lastSnapped) return;
    lastSnapped = snapped;
    AudioManager::PlaySound(_click.action, _click.options);
}

}  // namespace duskar
