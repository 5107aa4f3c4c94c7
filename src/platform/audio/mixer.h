#pragma once

namespace duskar {

/// Music and effects both pass through the master channel.
enum class MixerChannel { Master, Music, Sfx };

/// The level of each channel. All start at 0 dB, which leaves the sound as it is.
namespace Mixer {

/// Levels are kept within `SILENT_DECIBELS`..0, so minus infinity is a fine way to ask for silence.
constexpr float SILENT_DECIBELS = -100;

float Decibels(MixerChannel channel);
void SetDecibels(MixerChannel channel, float decibels);

/// The factor by which a sound sent to the channel is multiplied, the master's share included.
float Gain(MixerChannel channel);

void Reset();

}  // namespace Mixer
}  // namespace duskar
