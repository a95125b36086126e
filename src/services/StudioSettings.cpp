/*
 * Registers the fields of the three settings assets as configured values; each name listed must
 * match a member of its struct.
 */
#include "services/StudioSettings.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(StudioSettings::Studio, A_Tesselwick);
REFLECT(StudioSettings, CONFIGURED(studio, contactEmail));
REFLECT(SwitcherSettings, CONFIGURED(originPath, destinationAmazonPath, destinationGooglePath, originPathGoogle,
                                     destinationAmazonPathGoogle, destinationGooglePathGoogle));
REFLECT(IOSAppSettings, CONFIGURED(iOSStoreID));

}  // namespace quarry
