/*
 * Draws each store gun's price label, sells the gun for gold, and opens levels from their markers.
 * Both kinds of object read the save when they start and act on a press of their collider. The
 * object's name is data here: it is the key of a gun's purchase and holds the number of a level,
 * so renaming an object changes what it finds in the save.
 */
#include "menus/older/StoreObjects.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "services/LaunchController.h"

namespace quarry {

REFLECT(BuyGun, AMOUNTS(gunCost),
        CONFIGURED(GunNameStyle, GunBGStyle, offsetx, offsety, offset, GunClicked, CashRegister, FailSound),
        STATE(isPurchased, gunInfo));
REFLECT(LevelButton, CONFIGURED(LevelToLoad, ZephraPro));

bool StoredZephraPro(bool otherwise) {
    const int stored = Preferences::GetInt(StoredKey::kZephraPro);
    return stored == 1 || (stored != 0 && otherwise);
}

void BuyGun::OnStart() {
    isPurchased = Preferences::GetInt(object().Name()) > 0;
    // The division is in whole numbers: a screen 1920 wide gives 1920 / 45 = 42.
    GunNameStyle.fontSize = GunBGStyle.fontSize = TruncateToInt(Application::ScreenSize().x) / 45;
    // The labels get rectangles only 1 or 10 wide, so the text must not wrap to fit them.
    GunNameStyle.wrap = GunBGStyle.wrap = false;
}

void BuyGun::OnImmediateDraw() {
    Gui::Scope scope;
    scope.SetDepth(kOlderScreenDepth);
    scope.SetBackgroundTint(kClear);

    const Vec3 point = Camera::Main()->WorldToScreenPoint(transform().Position() + Vec3(offsetx, offsety, offset.z));
    // Screen points count y from the bottom, labels from the top: on a screen 1080 high, 300
    // becomes 780.
    const Vec2 corner(point.x, Application::ScreenSize().y - point.y);
    // The shadow and the first label show what the last pass wrote, so a purchase shows in full a pass later.
    for (const float side : {2.f, -2.f}) Gui::Label({corner.x + side, corner.y + 2, 1, 1}, gunInfo, GunBGStyle);
    Gui::Label({corner.x, corner.y, 1, 1}, gunInfo, GunNameStyle);
    gunInfo = isPurchased ? "Owned" : std::to_string(gunCost);
    Gui::Label({corner.x, corner.y, 10, 10}, gunInfo, GunNameStyle);
}

void BuyGun::OnColliderPressed() {
    AudioSource& sound = *Get<AudioSource>();
    sound.PlayOneShot(GunClicked);
    if (isPurchased) return;

    const int goldAmount = Preferences::GetInt(StoredKey::kGold);
    // Gold equal to the price is enough: 300 gold buys a gun for 300 and leaves 0.
    if (goldAmount < gunCost) {
        sound.PlayOneShot(FailSound);
        return;
    }
    Preferences::SetInt(object().Name(), 1);
    Preferences::SetInt(StoredKey::kGold, goldAmount - gunCost);
    isPurchased = true;
    sound.PlayOneShot(CashRegister);
}

void LevelButton::OnStart() {
    // The configured value is only the fallback, so a stored 0 turns it off even where it was set.
    ZephraPro = StoredZephraPro(ZephraPro);
    if (LevelToLoad.empty()) LevelToLoad = object().Name();
}

bool LevelButton::Unlocked() const {
    // Only the last character counts, so the name must not be empty, and one ending in 12 counts
    // as 2.
    const int digit = object().Name().back() - '0';
    // Level 1 needs no entry in the save. With a menu index of 1, level 3 asks for number 3 + 1 +
    // 1 = 5.
    return digit == 1 || Preferences::GetInt(StoredKey::LevelUnlocked(digit + SceneManagement::MenuIndex() + 1)) == 1;
}

void LevelButton::OnColliderPressed() {
    if (!Locator::Contains<LaunchController>() || !Unlocked()) return;
    if (ZephraPro) {
        UIManager::LoadScene(LevelToLoad);
    } else {
        SceneManagement::Load(LevelToLoad);
    }
}

}  // namespace quarry
