/*
 * Registers the fields of the ad networks' settings and of the ad debugging settings with
 * reflection, all of them as configured values.
 */
#include "services/AdSettings.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ZephraAdsSettings,
        CONFIGURED(appID, iOSAppID, Ad1Launch, Ad2Menu, Ad3LevelStart, Ad4LevelEnd, Ad5Death, ShowTestAds));
REFLECT(VungleSettings, CONFIGURED(androidAppId, iosAppId, windowsAppId));
REFLECT(HeyzapSettings, CONFIGURED(overrideCompanyStudio, studio));
REFLECT(AdDebuggingSettings, CONFIGURED(diagnosticCanvas, diagnosticLine, textOutputLine));

}  // namespace quarry
