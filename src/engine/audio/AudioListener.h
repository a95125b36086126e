#pragma once

#include "engine/scene/Component.h"

namespace quarry {

/// The ears, usually on the main camera. The newest running one hears; with none, distance makes no difference.
class AudioListener : public Component {
public:
    /// Of all sound, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// Holds every sound where it is.
    static bool Paused();
    static void SetPaused(bool paused);
};

}  // namespace quarry
