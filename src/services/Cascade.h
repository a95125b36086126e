#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// The users of the cascade server, which keeps a record for each of the maker's games.

namespace quarry {

class RectTransform;

/// Stores the player's country from the record. It asks at every start until it has one, and then never again.
class LocationManager : public Behaviour {
public:
    void ParseJson(std::string_view jsonTxt);

private:
    void OnStart() override;

    Routine LookUp();
};

/// Fetches the record's order of ad networks, and removes itself once it has read ten of them.
class LoadMonetizationSettings_Cascades2 : public Behaviour {
public:
    std::string wholeCascades2URL;

    /// The first ten identifiers, one a line; empty when there are fewer.
    static std::string ParseJson(std::string_view jsonTxt);
    void stopAll() { StopAllRoutines(); }

private:
    void OnStart() override { Start(Load()); }

    Routine Load();
};

/// Outlives a scene load by one frame.
class LoadMonetizationSettings : public Behaviour {
public:
    void stopAll() { StopAllRoutines(); }

private:
    void OnStart() override { Start(Linger()); }

    Routine Linger();
};

/// A test tool that can switch the loader off. It keeps itself out of the running game.
class CascadeForceMode : public Behaviour {
public:
    static void SetAdSource();

private:
    void OnCreate() override { DestroyNow(object()); }
};

/// Arranges the ad test screen: its table gives way to a column that can be folded away.
class CascadeTesterManager : public Behaviour {
public:
    Handle<RectTransform> debuggingRect;
    Handle<RectTransform> leftColumnRect;
    Handle<Object> leftColumn;

    void ActiveToggleLeftColumn(bool value);
    void ToggleLeftColumn() { ActiveToggleLeftColumn(!leftColumn->ActiveSelf()); }
    void UpdateDebugginRect();

private:
    void OnStart() override { ActiveToggleLeftColumn(false); }
};

}  // namespace quarry
