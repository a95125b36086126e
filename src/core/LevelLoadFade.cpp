/*
 * Tints the image, then starts a routine that blends its alpha frame by frame. Fading in goes from
 * 1 to 0 and destroys the object; fading out goes from 0 to 1, loads the current scene by name and
 * destroys the object after a delay.
 */
#include "core/LevelLoadFade.h"

#include "core/SceneManagement.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace quarry {

REFLECT(LevelLoadFade, OPERATIONS(FadeAndLoadLevel));

void LevelLoadFade::FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
    Get<Image>()->color = color;
    if (!fadeIn) Log::Info("CORRECTFADE");
    Start(fadeIn ? FadeIn(fadeLength) : FadeOut(fadeLength));
}

Routine LevelLoadFade::FadeIn(float fadeLength) {
    co_await Blend(1, 0, fadeLength);
    Destroy(object());
}

Routine LevelLoadFade::FadeOut(float fadeLength) {
    co_await Blend(0, 1, fadeLength);
    SceneManagement::Load(SceneManagement::Name());
    Destroy(object(), 1);
}

Routine LevelLoadFade::Blend(float fromAlpha, float toAlpha, float fadeLength) {
    // A length of zero or less skips the loop, which also avoids dividing by zero, and leaves the
    // alpha that the colour came with.
    for (float elapsed = 0; elapsed < fadeLength;) {
        elapsed += Time::Delta();
        Get<Image>()->color.a = Lerp(fromAlpha, toAlpha, elapsed / fadeLength);
        co_await NextFrame();
    }
}

}  // namespace quarry
