/*
 * Keeps the first timer alive across scene loads and counts on it; a later one returns before it
 * starts counting or listening.
 */
#include "core/MenuTimer.h"

#include "core/SceneManagement.h"
#include "core/SingletonBehaviour.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(MenuTimer, BASE(SecondsCounter));

void MenuTimer::OnStart() {
    if (!KeepFirst(instance_, *this)) return;

    Start(TimeCounter());
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) {
        if (SceneManagement::Name().find_first_of("0123456789") != std::string::npos) Destroy(object());
    });
}

}  // namespace quarry
