#include "engine/render/device/Lighting.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/Transform.h"

namespace quarry {
namespace {

/// With the usual ambient light, this shows the ground under a high sun in about its own colours.
constexpr float kSunStrength = 0.4f;
constexpr float kLampStrength = 0.4f;

}  // namespace

Lighting Lighting::Gather(Vec3 eye) {
    Lighting lighting{Environment::kDaylight, kWhite * kSunStrength, Euler(52, 35, 0) * kBack};
    if (const Handle<Environment> environment = Environment::Current()) {
        lighting.ambient = environment->ambientLight;
        lighting.fogColor = environment->fogColor;
        lighting.fogDensity = environment->fog ? environment->fogDensity : 0;
    }

    bool hasSun = false;
    for (const Light* light : RunningComponents<Light>()) {
        if (light->kind == Light::Kind::Sun) {
            if (std::exchange(hasSun, true)) continue;
            lighting.sun = light->color * (light->intensity * kSunStrength);
            lighting.towardsSun = -light->transform().Forward();
        } else if (light->intensity > 0 && light->range > 0) {
            // The root keeps a bright flash from bleaching all that it reaches.
            const Color color = light->color * (std::sqrt(light->intensity) * kLampStrength);
            lighting.lamps.push_back({light->transform().Position(), light->range, color});
        }
    }
    std::ranges::sort(lighting.lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, eye); });
    return lighting;
}

}  // namespace quarry
