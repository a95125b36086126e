/*
 * Lists the environment's settings for reflection and looks up the current environment among the
 * running ones on every call, so no handle is kept between calls.
 */
#include "engine/render/Environment.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/RunningComponents.h"

namespace quarry {

REFLECT(Environment, CONFIGURED(ambientLight, fog, fogColor, fogDensity, skyColor, horizonColor, skyDome, sunColor,
                                cloudColor, cloudCover));

Handle<Environment> Environment::Current() {
    const std::vector<Environment*> running = RunningComponents<Environment>();
    return running.empty() ? nullptr : running.front();
}

}  // namespace quarry
