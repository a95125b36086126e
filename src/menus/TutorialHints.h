#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Image;
class Text;

/// Fades a hint out, and then switches it off.
class TextOrImageFader : public Behaviour {
public:
    /// Alpha lost in a second.
    float FadeSpeed = 1;
    std::vector<Handle<Text>> m_Texts;
    std::vector<Handle<Image>> m_Images;

    bool bFadingOut = false;

    void FadeOut();

private:
    Routine Fade();
};

/// Beside a label that names keys or the mouse: words it anew for a player who uses the on-screen controls.
class TouchWording : public Behaviour {
public:
    std::string text;

private:
    void OnCreate() override;
};

/// An object, and the state that it is to be given.
struct TutorialObjContainer {
    Handle<Object> Obj;
    bool bEnable = false;

    void Toggle() const { Obj->SetActive(bEnable); }
};

/// Points at each target for as long as it exists, and switches itself off after the last.
class TutorialArrow : public Behaviour {
public:
    std::vector<Handle<Transform>> ObjectsToPointAt;
    int CurObj = 0;

private:
    void OnFrame() override;
};

}  // namespace quarry
