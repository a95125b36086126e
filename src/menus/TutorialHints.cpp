/*
 * Holds small, independent helpers for hints: a coroutine that fades, a label reworded on creation
 * and an arrow that steps through its targets.
 */
#include "menus/TutorialHints.h"

#include "core/IndexUtility.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarry {

REFLECT(TextOrImageFader, CONFIGURED(FadeSpeed, m_Texts, m_Images), STATE(bFadingOut), OPERATIONS(FadeOut));
REFLECT(TouchWording, CONFIGURED(text));
REFLECT(TutorialObjContainer, CONFIGURED(Obj, bEnable));
REFLECT(TutorialArrow, CONFIGURED(ObjectsToPointAt, CurObj));

void TextOrImageFader::FadeOut() {
    bFadingOut = true;
    Start(Fade());
}

Routine TextOrImageFader::Fade() {
    for (float alpha = 1;;) {
        alpha = MoveTowards(alpha, 0, Time::Delta() * FadeSpeed);
        for (const auto& image : m_Images) image->color.a = alpha;
        for (const auto& label : m_Texts) label->color.a = alpha;
        // MoveTowards stops exactly at 0, so the comparison holds. At speed 1, a frame of 0.25
        // seconds takes alpha from 1 to 0.75.
        if (alpha == 0) break;
        co_await WaitForEndOfFrame();
    }
    // TutorialManager waits for this switch before it leaves its first stage.
    object().SetActive(false);
}

void TouchWording::OnCreate() {
    if (Application::TouchControls()) Get<Text>()->text = text;
}

void TutorialArrow::OnFrame() {
    if (IndexUtility::OutOfBounds(ObjectsToPointAt, CurObj)) {
        object().SetActive(false);
    } else if (const auto target = ObjectsToPointAt[CurObj]) {
        transform().LookAt(target->Position());
    } else {
        // The next target is tried in the next frame.
        ++CurObj;
    }
}

}  // namespace quarry
