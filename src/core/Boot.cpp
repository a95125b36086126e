/*
 * The first Boot created in a run spawns a lasting copy of each template; later ones find the flag
 * set and return.
 */
#include "core/Boot.h"

#include "engine/base/RunStatic.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

RunStatic<bool> booted;

}  // namespace

REFLECT(Boot, CONFIGURED(lasting));

// The exchange sets the flag and returns its old value in one step, so only the first call gets
// past it.
void Boot::OnCreate() {
    if (std::exchange(*booted, true)) return;
    for (const auto& original : lasting) {
        const auto copy = Spawn(original);
        copy->SetName(original->Name());
        copy->KeepAcrossLoads();
    }
}

}  // namespace quarry
