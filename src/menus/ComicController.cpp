/*
 * Plays the intro as one coroutine. Enabling the object hides the pages, starts the coroutine and
 * the music and fills in the captions; ShowPages then reveals panel after panel and hands over to
 * EndComic. EndComic is also an operation of its own, so the first level can be opened before the
 * last page.
 */
#include "menus/ComicController.h"

#include "core/Locator.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "menus/maps/MapLevels.h"

namespace quarry {

REFLECT(ComicController, CONFIGURED(managerUI, m_TimeBetweenSlides, m_Music, texts, m_Comics, m_ComicImages),
        STATE(m_Anim), OPERATIONS(EndComic));

void ComicController::OnEnable() {
    if (!managerUI) managerUI = Locator::Get<UIManager>();
    for (const auto& page : m_ComicImages) page->SetActive(false);
    Start(ShowPages());
    m_Music->Play();
    m_Anim = Get<Animator>();
    for (std::size_t index = 0; index < m_Comics.size(); ++index) {
        // Every frame needs a caption, since `at` throws when `texts` is shorter than `m_Comics`.
        m_Comics[index]->GetInChildren<Text>(Include::Inactive)->text = texts.at(index);
    }
}

Routine ComicController::ShowPages() {
    co_await WaitForSeconds(0.3f);
    for (const auto& page : m_ComicImages) {
        page->SetActive(true);
        const auto panels = page->transform().Children();
        for (const auto& panel : panels) {
            panel->object().SetActive(true);
            // With 2 seconds between slides, a page of four panels takes 8 seconds, and 1.5 more
            // pass before the next.
            co_await WaitForSeconds(m_TimeBetweenSlides);
        }
        co_await WaitForSeconds(0.5f);
        RaiseEndFlags();
        co_await WaitForSeconds(1);
    }
    EndComic();
}

void ComicController::RaiseEndFlags() {
    for (const auto& frame : m_Comics) frame->Get<Animator>()->SetBool("endFrame", true);
    m_Anim->SetBool("endComics", true);
}

void ComicController::EndComic() {
    object().SetActive(false);
    for (const auto& page : m_ComicImages) {
        // OnEnable hides only the pages, so the panels are reset here for the next showing.
        for (const auto& panel : page->transform().Children()) panel->object().SetActive(false);
    }
    if (managerUI) UIManager::LoadSceneBehind(managerUI, LevelScene(1));
}

}  // namespace quarry
