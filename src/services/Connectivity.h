#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Says at any moment whether there is a network at all.
class InternetConnection : public Behaviour {
public:
    static bool HasConnection();

private:
    void OnStart() override { object().KeepAcrossLoads(); }
};

/// Fetches one page when it starts, and never again, to learn whether the internet answers.
class InternetPing : public Behaviour {
public:
    /// False until the page has come.
    bool m_InternetAvailable = false;

    /// The one that started last.
    static Handle<InternetPing> Instance() { return instance_; }
    /// Its flag; false when there is none.
    static bool Available() { return instance_ && instance_->m_InternetAvailable; }

    Routine CheckForInternetConnection();

private:
    void OnStart() override;

    static inline Handle<InternetPing> instance_;
};

}  // namespace quarry
