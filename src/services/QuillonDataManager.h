#pragma once

#include <string>

#include "engine/online/Web.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// The lasting uploader of ad events to the maker's event server. Each event is one post, never queued or retried.
class QuillonDataManager : public Behaviour {
public:
    std::string sessionId;
    std::string deviceId;
    /// Sent with each event in a level.
    int selectedDifficulty = 0;

    static Handle<QuillonDataManager> Instance() { return instance_; }

    void GenerateSessionId();

    /// An event in a level; the times are in seconds.
    void AdEvent(std::string eventName, int sessionTime, int levelTime, int level, int x, int y, int z,
                 std::string result);
    /// An event in the menus.
    void AdEvent(std::string eventName, int sessionTime, int menuTime, std::string result);

private:
    void OnStart() override;

    Web::Form BeginForm(std::string eventName, int sessionTime, int levelTime, int level) const;
    Routine Upload(Web::Form form);

    static inline Handle<QuillonDataManager> instance_;
};

/// Buttons that send sample events.
class QuillonTest : public Behaviour {
public:
    int reviveMeYesCounter = 0;
    int reviveMeNoCounter = 0;
    int ammoYesCounter = 0;
    int ammoNoCounter = 0;

    void SendReviveMeYes() { SendReviveMe(++reviveMeYesCounter, "y"); }
    void SendReviveMeNo() { SendReviveMe(++reviveMeNoCounter, "n"); }
    /// These two only count.
    void SendAmmoYes() { ++ammoYesCounter; }
    void SendAmmoNo() { ++ammoNoCounter; }

private:
    static void SendReviveMe(int count, std::string answer);
};

}  // namespace quarry
