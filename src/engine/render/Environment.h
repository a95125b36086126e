#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quarry {

class Material;

/// A scene's sky, fog and ambient light. The defaults are a sunny day.
class Environment : public Component {
public:
    static constexpr Color kDaylight{0.7f, 0.71f, 0.75f};

    Color ambientLight = kDaylight;

    bool fog = true;
    Color fogColor{0.76f, 0.88f, 0.98f};
    /// The fog is half thick at 1 / density units, and hides everything from twice as far.
    float fogDensity = 0.009f;

    /// Straight up and at the horizon. While there is fog, the horizon itself fades into it.
    Color skyColor{0.22f, 0.52f, 0.95f};
    Color horizonColor{0.62f, 0.82f, 0.99f};
    /// Replaces those two colours by the top and bottom pixels of the column of its picture that its
    /// `pictureOffset` selects, so that one picture holds the skies of all hours.
    AssetPtr<Material> skyDome;

    /// The square in the sky that the sunlight comes from; clear for none.
    Color sunColor{1, 0.97f, 0.8f};
    Color cloudColor{1, 1, 1, 0.85f};
    /// The share of the sky that has clouds, from 0 to 1.
    float cloudCover = 0.3f;

    /// The first running one; empty when there is none.
    static Handle<Environment> Current();
};

}  // namespace quarry
