#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Run.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Placement.h"

namespace quarry {

class Overlay;

/// What the immediate-mode pass last asked for, kept until it is drawn, and the presses that its buttons wait on.
class GuiSystem : public System {
public:
    /// What a `Gui::Scope` changes.
    struct Settings {
        Color tint = kWhite;
        Color backgroundTint = kWhite;
        int depth = 0;
        /// From the coordinates that callers use to pixels from the bottom left.
        Affine2 toScreen;
        Rect clip;
    };

    struct Item {
        enum class Kind { Inert, Button, ScrollView };

        Kind kind = Kind::Inert;
        Placement place;
        int depth = 0;
        /// Of the background; clear for none.
        Color fill = kClear;
        std::string text;
        GuiStyle style;
    };

    struct Press {
        Vec2 start;
        /// A button has had its click, or a scroll view has made a drag of it.
        bool spent = false;
    };

    GuiSystem();

    void OnStage(Stage stage) override;

    Settings& Current() { return settings_.back(); }
    void Push() { settings_.push_back(Current()); }
    void Pop() { settings_.pop_back(); }

    /// Good until the next call.
    Item& Add(const Rect& rect);
    const std::vector<Item>& Items() const { return items_; }
    bool TakesPointerAt(Vec2 pixel) const;

    /// The press of this pointer, if it began on `place` and is not over yet.
    Press* PressOn(const Placement& place, int pointer);

private:
    void Begin();
    void Paint(Overlay& overlay) const;

    std::vector<Settings> settings_;
    std::vector<Item> items_;
    std::map<int, Press> presses_;
};

}  // namespace quarry
