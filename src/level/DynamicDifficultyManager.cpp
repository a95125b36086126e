/*
 * Keeps a table of multipliers and an index into it that moves with the chosen difficulty, wins
 * and deaths. Each difficulty has its own standing, and UpdateIndex combines the chosen one with
 * the setting, so it has to follow a change to either before GetDifficulty reflects it. Enemies
 * reach the table through the static Scaled and Rescaled.
 */
#include "level/DynamicDifficultyManager.h"

#include "core/Locator.h"
#include "enemies/roamer/Enemy.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(DynamicDifficultyManager::DifficultyRange, easy, medium, hard);
REFLECT(DynamicDifficultyManager, CONFIGURED(m_Increment, m_TimesToDieToLower),
        STATE(m_DifficultySetting, m_DifficultyIndex, GetDifficulty, GetPreviousDifficulty),
        OPERATIONS(DifficultySelected, StartDifficulties, IncrementDifficulty, IncrementDeath));

float DynamicDifficultyManager::Scaled(float value) {
    return instance_ ? value * instance_->GetDifficulty() : value;
}

float DynamicDifficultyManager::Rescaled(float value) {
    if (!instance_ || instance_->GetPreviousDifficulty() == instance_->GetDifficulty()) return value;
    // Divides out the multiplier of the step above before applying the present one: 110 at 1.1
    // becomes 100 at 1.0.
    return value / instance_->GetPreviousDifficulty() * instance_->GetDifficulty();
}

void DynamicDifficultyManager::OnCreate() {
    // The first manager stays the shared one; a later one only fills its own table.
    if (!instance_) {
        instance_ = this;
        Locator::Add(this);
    }
    AssignIncrements();
}

void DynamicDifficultyManager::AssignIncrements() {
    const int middle = m_DifficultyLevels.size() / 2;
    m_DifficultyLevels[middle] = 1;
    // Each entry builds on its neighbour nearer the middle, so the loop has to work outwards. With
    // an increment of 0.1 the nine entries run from 0.6 to 1.4, with 1 at index 4.
    for (int away = 1; away <= middle; ++away) {
        m_DifficultyLevels[middle - away] = m_DifficultyLevels[middle - away + 1] - m_Increment;
        m_DifficultyLevels[middle + away] = m_DifficultyLevels[middle + away - 1] + m_Increment;
    }
}

float DynamicDifficultyManager::GetPreviousDifficulty() const {
    return m_DifficultyLevels[std::min<std::size_t>(m_DifficultyIndex + 1, m_DifficultyLevels.size() - 1)];
}

void DynamicDifficultyManager::DifficultySelected(int difficulty) {
    if (difficulty < 0 || difficulty >= std::ssize(standings_)) return;
    m_DifficultySetting = static_cast<DifficultyRange>(difficulty);
    UpdateIndex();
}

void DynamicDifficultyManager::StartDifficulties() {
    // Leaving subStep out of the initialiser gives it its default of 1, while the deaths carry
    // over.
    for (Standing& standing : standings_) standing = {.deaths = standing.deaths};
}

void DynamicDifficultyManager::IncrementDifficulty() {
    // Wins stop at the difficulty's own top step and do not spill into the next difficulty.
    Chosen().subStep = std::min(Chosen().subStep + 1, kSubSteps - 1);
    UpdateIndex();
}

void DynamicDifficultyManager::IncrementDeath() {
    Standing& chosen = Chosen();
    // The death is counted even on the lowest step, where nothing can be lowered.
    if (++chosen.deaths >= m_TimesToDieToLower && chosen.subStep > 0) {
        chosen = {.subStep = chosen.subStep - 1, .deaths = 0};
        UpdateIndex();
    }
    SendMessage();
}

void DynamicDifficultyManager::UpdateIndex() {
    // Medium on its middle step is 1 * 3 + 1 = 4, and hard on its lowest is 2 * 3 + 0 = 6.
    m_DifficultyIndex = static_cast<int>(m_DifficultySetting) * kSubSteps + Chosen().subStep;
}

void DynamicDifficultyManager::SendMessage() const {
    const auto manager = Locator::Get<EnemyManager>();
    if (!manager) return;
    for (const Handle<Enemy>& enemy : manager->enemies) {
        if (enemy) enemy->object().Send("RecalculateDifficulty");
    }
}

}  // namespace quarry
