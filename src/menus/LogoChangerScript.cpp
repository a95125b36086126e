/*
 * Shows the logo and background of the entry that matches the settings, then counts frame time
 * until it loads the menu. The count does not depend on a match, so the menu opens even when no
 * logo was set.
 */
#include "menus/LogoChangerScript.h"

#include <algorithm>

#include "core/SceneManagement.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace quarry {
namespace {

constexpr float kSecondsShown = 3;

}  // namespace

REFLECT(LogoChangerScript::Content, CONFIGURED(name, studio, _sprite, _color), STATE(Name, Studio, sprite, color),
        OPERATIONS(UpdateName));
REFLECT(LogoChangerScript, CONFIGURED(settings, spriteRenderer, camera, content), STATE(m_TimeToSwitch), OVERLOAD(Set),
        OVERLOAD(Set, StudioSettings::Studio));

void LogoChangerScript::Content::UpdateName() {
    name = NameOf(studio);
}

void LogoChangerScript::Set() {
    if (!settings) settings = StudioSettings::Shared();
    Set(settings->studio);
}

void LogoChangerScript::Set(StudioSettings::Studio studio) {
    const Content* entry = GetContent(studio);
    // Without an entry, a renderer or a camera, neither the picture nor the colour is touched, so
    // the two never change apart.
    if (!entry || !spriteRenderer || !camera) return;
    spriteRenderer->sprite = entry->sprite();
    camera->backgroundColor = entry->color();
}

const LogoChangerScript::Content* LogoChangerScript::GetContent(StudioSettings::Studio studio) const {
    // The first match wins. The pointer is valid only until `content` changes.
    const auto entry = std::ranges::find(content, studio, &Content::studio);
    return entry == content.end() ? nullptr : &*entry;
}

void LogoChangerScript::OnFrame() {
    m_TimeToSwitch += Time::Delta();
    if (m_TimeToSwitch > kSecondsShown) SceneManagement::Load(SceneName::kMenu);
}

}  // namespace quarry
