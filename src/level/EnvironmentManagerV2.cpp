/*
 * Chooses a level's sky, light, fog and weather when the level starts, either the configured kind
 * or one drawn by chance. `randomEnvironment` maps a number to one set of the configured values
 * and hands it to `Light`, which writes the sky dome's offset and the scene's current
 * `Environment`. Rain is lit the same way first, and then gets its own objects and clouds.
 */
#include "level/EnvironmentManagerV2.h"

#include "engine/content/RequiredAsset.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"

namespace quarry {

REFLECT_ENUM(EnvironmentTypes, Dia, Noche, Atardecer, Lluvia, Random);
REFLECT(EnvironmentManagerV2,
        CONFIGURED(environmentTypeVariable, enableFog, fogDensity, skyDome, diaSkybox, nocheSkybox, atardecerSkybox,
                   lluviaSkybox, diaAmbientColor, nocheAmbientColor, atardecerAmbientColor, lluviaAmbientColor,
                   diaFogColor, nocheFogColor, atardecerFogColor, lluviaFogColor, sun, moon, lluviaGameObject,
                   sunnyClouds, rainyClouds),
        OPERATIONS(randomEnvironment));

void EnvironmentManagerV2::OnStart() {
    // Rounding makes night and sunset twice as likely as the other two.
    const bool byChance = environmentTypeVariable == EnvironmentTypes::Random;
    randomEnvironment(byChance ? RoundToInt(Random().Real(0, 3)) : static_cast<int>(environmentTypeVariable));
}

void EnvironmentManagerV2::randomEnvironment(int index) {
    switch (static_cast<EnvironmentTypes>(index)) {
        case EnvironmentTypes::Dia: return Light(diaSkybox, diaAmbientColor, diaFogColor, true);
        case EnvironmentTypes::Noche: return Light(nocheSkybox, nocheAmbientColor, nocheFogColor, false);
        case EnvironmentTypes::Atardecer: return Light(atardecerSkybox, atardecerAmbientColor, atardecerFogColor, true);
        case EnvironmentTypes::Lluvia:
            Light(lluviaSkybox, lluviaAmbientColor, lluviaFogColor, false);
            return StartRain();
        // `OnStart` has already turned `Random` into a number from 0 to 3, so 4 arriving here
        // changes nothing, and neither does any other number without a case.
        case EnvironmentTypes::Random: return;
    }
}

void EnvironmentManagerV2::Light(Vec2 sky, Color32 ambient, Color32 fog, bool sunlit) {
    Required(skyDome).pictureOffset = sky;
    sun->SetActive(sunlit);
    moon->SetActive(!sunlit);

    Environment& environment = *Environment::Current();
    environment.ambientLight = ToColor(ambient);
    environment.fog = enableFog;
    environment.fogColor = ToColor(fog);
    environment.fogDensity = fogDensity;
}

// The rain object and the clouds are optional. The clouds are swapped only as a pair: with just
// one of them bound, it stays as the scene has it.
void EnvironmentManagerV2::StartRain() {
    if (lluviaGameObject) lluviaGameObject->SetActive(true);
    if (!sunnyClouds || !rainyClouds) return;
    sunnyClouds->SetActive(false);
    rainyClouds->SetActive(true);
}

}  // namespace quarry
