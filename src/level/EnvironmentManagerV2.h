#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Material;

/// Day, night, sunset, rain, or one of them by chance.
enum class EnvironmentTypes { Dia, Noche, Atardecer, Lluvia, Random };

/// Sets a level's light and weather when it starts.
class EnvironmentManagerV2 : public Behaviour {
public:
    EnvironmentTypes environmentTypeVariable = EnvironmentTypes::Dia;
    bool enableFog = false;
    float fogDensity = 0;

    /// Its picture holds the skies of all four, and its offset chooses one.
    AssetPtr<Material> skyDome;
    Vec2 diaSkybox, nocheSkybox, atardecerSkybox, lluviaSkybox;
    Color32 diaAmbientColor, nocheAmbientColor, atardecerAmbientColor, lluviaAmbientColor;
    Color32 diaFogColor, nocheFogColor, atardecerFogColor, lluviaFogColor;

    Handle<Object> sun, moon;
    /// Only rain touches these three.
    Handle<Object> lluviaGameObject, sunnyClouds, rainyClouds;

    /// Sets the environment of that number, from 0 to 3.
    void randomEnvironment(int index);

private:
    void OnStart() override;

    void Light(Vec2 sky, Color32 ambient, Color32 fog, bool sunlit);
    void StartRain();
};

}  // namespace quarry
