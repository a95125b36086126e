#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Nine multipliers for the enemies' health and damage, three to each difficulty. Within the chosen difficulty the
/// game goes a step up after each level won, and a step down after enough deaths. Nothing of it is stored.
class DynamicDifficultyManager : public Behaviour {
public:
    enum class DifficultyRange { easy, medium, hard };

    /// Between neighbouring steps.
    float m_Increment = 0.1f;
    int m_TimesToDieToLower = 3;

    DifficultyRange m_DifficultySetting = DifficultyRange::medium;
    int m_DifficultyIndex = 4;

    static Handle<DynamicDifficultyManager> Instance() { return instance_; }
    /// An enemy's configured value at the present step. Without a manager it stays as it is.
    static float Scaled(float value);
    /// A scaled value taken from the step above down to the present one; unchanged at the top step.
    static float Rescaled(float value);

    float GetDifficulty() const { return m_DifficultyLevels[m_DifficultyIndex]; }
    /// The step above; at the top, the top.
    float GetPreviousDifficulty() const;
    DifficultyRange GetDifficultyHighlight() const { return m_DifficultySetting; }

    /// Anything but 0, 1 or 2 changes nothing.
    void DifficultySelected(int difficulty);
    /// Puts each difficulty back on its middle step, from the next choice on.
    void StartDifficulties();
    void IncrementDifficulty();
    /// Also has the living enemies rescale themselves, whether or not the step has changed.
    void IncrementDeath();

private:
    static constexpr int kSubSteps = 3;

    /// Where one difficulty stands; it is kept while another is played.
    struct Standing {
        int subStep = 1;
        int deaths = 0;
    };

    void OnCreate() override;

    void AssignIncrements();
    void SendMessage() const;
    Standing& Chosen() { return standings_[static_cast<int>(m_DifficultySetting)]; }
    void UpdateIndex();

    static inline Handle<DynamicDifficultyManager> instance_;

    std::array<float, 3 * kSubSteps> m_DifficultyLevels{};
    std::array<Standing, 3> standings_;
};

}  // namespace quarry
