#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Animator;
class AudioSource;
class UIManager;

/// Shows the intro comic panel by panel each time that it is enabled, and then opens the first level.
/// Its object has an animator with the flag "endComics".
class ComicController : public Behaviour {
public:
    /// Whose loading popup opens the level; the registry's when left empty. Without one the comic stops at its end.
    Handle<UIManager> managerUI;
    /// Seconds from one panel to the next.
    float m_TimeBetweenSlides = 2;
    Handle<AudioSource> m_Music;
    /// One for each caption frame.
    std::vector<std::string> texts;
    /// The caption frames. Each has an animator with the flag "endFrame", and a label below it.
    std::vector<Handle<Object>> m_Comics;
    /// The pages, whose children are their panels.
    std::vector<Handle<Object>> m_ComicImages;
    /// Its own, taken when it is enabled.
    Handle<Animator> m_Anim;

    /// Goes on to the first level.
    void EndComic();

private:
    void OnEnable() override;

    Routine ShowPages();
    void RaiseEndFlags();
};

}  // namespace quarry
