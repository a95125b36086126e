/*
 * Exposes the volume and the pause of the run's Mixer to reflection and code. The listener stores
 * neither, so every caller reads and changes the same two values.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(AudioListener, STATE_AS(volume, &AudioListener::Volume, &AudioListener::SetVolume),
        STATE_AS(paused, &AudioListener::Paused, &AudioListener::SetPaused), OPERATIONS(SetVolume, SetPaused));

float AudioListener::Volume() {
    return Run::Get<Mixer>().volume;
}

void AudioListener::SetVolume(float volume) {
    // Kept within 0 to 1: setting 1.5 reads back as 1.
    Run::Get<Mixer>().volume = Clamp01(volume);
}

bool AudioListener::Paused() {
    return Run::Get<Mixer>().paused;
}

void AudioListener::SetPaused(bool paused) {
    Run::Get<Mixer>().paused = paused;
}

}  // namespace quarry
