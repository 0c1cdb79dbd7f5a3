#include "app/AutoplayBot.h"

#include <algorithm>
#include <vector>

#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/StartLevel.h"
#include "battle/TheSupportManager.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieHealth.h"
#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/UiRect.h"
#include "progress/GunData.h"
#include "progress/SuData.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {

constexpr float kOnScreenX = 8.6f;   // zombies beyond this are still walking in

// Live zombies on the field, without allocating: the list is reused from frame to frame.
void LiveZombies(std::vector<Zombie*>& out) {
    out.clear();
    TheZombieManager* zm = TheZombieManager::Instance;
    if (!zm) return;
    for (auto& unit : zm->LIST_POOL_OF_ZOMBIE)
        for (Zombie* z : unit.LIST)
            if (z && z->ALIVE && z->gameObject->activeInHierarchy() && z->eStatus != ZOMBIE_STATUS::die &&
                z->CenterPos().x < kOnScreenX)
                out.push_back(z);
}

std::vector<Zombie*>& Scratch() {
    static std::vector<Zombie*> list;
    return list;
}

std::vector<LandedDamage::Target>& Field() {
    static std::vector<LandedDamage::Target> list;
    return list;
}

}  // namespace

AutoplayBot::AutoplayBot() {
    TheEventManager::OnZombieBorn.Add(this, &AutoplayBot::HandleZombieBorn);
    TheEventManager::OnZombieDie.Add(this, &AutoplayBot::HandleZombieDie);
}

AutoplayBot::~AutoplayBot() {
    TheEventManager::OnZombieBorn.Remove(this, &AutoplayBot::HandleZombieBorn);
    TheEventManager::OnZombieDie.Remove(this, &AutoplayBot::HandleZombieDie);
}

void AutoplayBot::HandleZombieBorn(Zombie* z) {
    if (z && z->DATA && z->DATA->bIsBoss) boss_ = z;
}

void AutoplayBot::HandleZombieDie(Zombie* z) {
    if (z == boss_) boss_ = nullptr;
}

bool AutoplayBot::ScreenOfButton(const Button* _button, Vec2& _screen) {
    if (!_button || !_button->gameObject->activeInHierarchy()) return false;
    const UiRect* rect = _button->gameObject->GetComponent<UiRect>();
    if (!rect) return false;
    const Rect r = rect->ScreenRect();
    _screen = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    return true;
}

bool AutoplayBot::Aim(Camera& /*_cam*/, Vec2& world) {
    if (StartLevel* target = StartLevel::Instance) {
        const Vec3 p = target->gameObject->transform.position();
        world = {p.x, p.y + 0.3f};
        return true;
    }
    std::vector<Zombie*>& live = Scratch();
    LiveZombies(live);
    Zombie* nearest = nullptr;
    Zombie* flyer = nullptr;
    for (Zombie* z : live) {
        if (!nearest || z->CenterPos().x < nearest->CenterPos().x) nearest = z;
        if (z->DATA && z->DATA->bIsFlying && (!flyer || z->CenterPos().x < flyer->CenterPos().x)) flyer = z;
    }
    Zombie* boss = boss_ && boss_->CenterPos().x < kOnScreenX ? boss_ : nullptr;
    // A zombie about to reach the line first; then what hurts the line from afar: the boss,
    // then the flyers; then the zombie nearest the line.
    Zombie* target = nearest && nearest->CenterPos().x < kDangerX ? nearest : boss ? boss : flyer ? flyer : nearest;
    if (!target) return false;
    world = Lead(target);
    return true;
}

Vec2 AutoplayBot::Lead(const Zombie* z) {
    Vec2 at = z->CenterPos();
    const bool walking = z->DATA && !z->DATA->bIsFlying && !z->DATA->bIsBoss && z->eStatus == ZOMBIE_STATUS::moving &&
                         !z->bMoveBack && z->fSpeedMove > 0;
    const Soldier* soldier = Soldier::Instance;
    const HandOfWeapon* hand = soldier ? soldier->WEAPON_MANAGER.CURRENT_WEAPON : nullptr;
    const GunData* gun = soldier ? soldier->WEAPON_MANAGER.CURRENT_GUN_DATA : nullptr;
    if (!walking || !hand || !gun) return at;
    const float speed = LandedDamage::ShotSpeed(gun->ORIGINAL_DATA.eWeapon);
    if (speed <= 0) return at;
    // Where the zombie will be when the shot gets there: it walks straight at its target.
    const Vec2 to = Vec2{z->vTargetPos.x, z->vTargetPos.y} - at;
    const float len = to.Length();
    if (len < 1e-4f) return at;
    const float flight = Vec2::Distance(hand->gameObject->transform.position().xy(), at) / speed;
    return at + to * (z->fSpeedMove * flight / len);
}

bool AutoplayBot::PlanSupport(Camera& cam) {
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    TheSupportManager* sm = TheSupportManager::Instance;
    if (!gp || !sm || sm->bSupporting || gp->eInputType != MainCode_Gameplay::INPUT_TYPE::shooting) return false;
    std::vector<Zombie*>& live = Scratch();
    LiveZombies(live);
    Zombie* centre = nullptr;
    int best = 0;
    for (Zombie* a : live) {
        const Vec2 pa = a->CenterPos();
        if (pa.x < -3.5f) continue;  // too close to the line for a throw to be safe
        int n = 0;
        for (Zombie* b : live) n += Vec2::Distance(pa, b->CenterPos()) <= kGroupRadius;
        if (n > best) {
            best = n;
            centre = a;
        }
    }
    if (!centre || best < kGroupSize) return false;
    // The first support with uses left, strongest first.
    static constexpr SUPPORT kPreference[] = {SUPPORT::big_bomb, SUPPORT::grenade, SUPPORT::poison, SUPPORT::freeze};
    TheSupportManager::Unit* unit = nullptr;
    for (SUPPORT s : kPreference) {
        TheSupportManager::Unit* u = sm->SUPPORT_UI.GetSupportUI(s);
        if (u && u->DATA && u->DATA->DATA() && u->DATA->DATA()->iCurrentValue > 0) {
            unit = u;
            break;
        }
    }
    if (!unit) return false;
    const bool panelShown = gp->PANEL_SUPPORT && gp->PANEL_SUPPORT->activeSelf();
    Vec2 toggle{};
    if (!ScreenOfButton(gp->buCallSupport, toggle)) return false;
    if (!panelShown) taps_.push_back({toggle});
    // The support button is hidden until the panel shows: its place is read when it is tapped.
    taps_.push_back({Vec2{-1, static_cast<float>(static_cast<int>(unit->eSupport))}});
    taps_.push_back({cam.WorldToScreenPoint(centre->CenterPos())});
    taps_.push_back({toggle});
    return true;
}

int AutoplayBot::BestWeapon(Vec2 aim) {
    const auto& loadout = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
    const size_t n = std::min<size_t>(loadout.size(), 9);
    // Levels and upgrades stay as they are for the whole battle.
    if (shots_.size() != n) {
        shots_.clear();
        for (size_t i = 0; i < n; ++i)
            shots_.push_back(loadout[i] && loadout[i]->DATA() ? LandedDamage::Of(*loadout[i], loadout[i]->DATA()->eLevel)
                                                               : LandedDamage::Shot{});
    }
    std::vector<Zombie*>& live = Scratch();
    LiveZombies(live);
    std::vector<LandedDamage::Target>& field = Field();
    field.clear();
    for (Zombie* z : live) field.push_back({z->CenterPos(), z->HEALTH ? z->HEALTH->iCurrentTotalHeath : 0.0f, false});
    // The boss is no pooled zombie: it is known from its birth.
    if (boss_ && boss_->CenterPos().x < kOnScreenX)
        field.push_back({boss_->CenterPos(), boss_->HEALTH ? boss_->HEALTH->iCurrentTotalHeath : 0.0f, true});
    if (field.empty()) return -1;
    const GunData* current = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA;
    int best = -1;
    float bestLanded = -1, currentLanded = -1;
    for (size_t i = 0; i < n; ++i) {
        const GunData* g = loadout[i];
        const WeData* d = g ? g->DATA() : nullptr;
        if (!d || (!d->bIsDefaultGun && d->iCurrentAmmo <= 0)) continue;
        const float landed = LandedDamage::PerSecond(shots_[i], aim, field);
        if (g == current) currentLanded = landed;
        if (landed > bestLanded) {
            bestLanded = landed;
            best = static_cast<int>(i);
        }
    }
    // A small lead is not worth the switch: the field changes from one look to the next.
    if (currentLanded >= 0 && bestLanded < currentLanded * kSwitchLead) return -1;
    return best;
}

void AutoplayBot::Decide(Camera& cam, InputFrame& frame) {
    Soldier* soldier = Soldier::Instance;
    HandOfWeapon* hand = soldier ? soldier->WEAPON_MANAGER.CURRENT_WEAPON : nullptr;

    if (reloadCooldown_ > 0) --reloadCooldown_;
    Vec2 world{};
    const bool target = Aim(cam, world);

    // Reload when dry, or when the field is clear and the magazine is not full.
    if (hand && !hand->bLoadingMagazine && reloadCooldown_ == 0 &&
        (hand->iAmmoInMagazine == 0 || (!target && hand->iAmmoInMagazine < hand->_tempAmmonOnMagazine))) {
        frame.keysDown[static_cast<size_t>(Key::R)] = true;
        reloadCooldown_ = 60;
    }

    // Weapons: the one whose shots land the most damage around the aim, among those with
    // ammunition, as a player keeps the default gun for when the others run dry.
    if (soldier && TheWeaponManager::Instance && frame_ >= nextSwitch_) {
        nextSwitch_ = frame_ + kSwitchEvery;
        const int want = target ? BestWeapon(world) : -1;
        const auto& loadout = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
        if (want >= 0 && soldier->WEAPON_MANAGER.CURRENT_GUN_DATA != loadout[static_cast<size_t>(want)])
            frame.keysDown[static_cast<size_t>(Key::Num1) + static_cast<size_t>(want)] = true;
    }

    if (frame_ >= nextSupport_) {
        nextSupport_ = frame_ + kSupportEvery;
        if (PlanSupport(cam)) {
            // The taps start next frame; the shooting hold ends now.
            if (held_) {
                frame.pointerUp = true;
                frame.pointerPosition = pos_;
                held_ = false;
            }
            return;
        }
    }

    if (target) {
        const Vec2 screen = cam.WorldToScreenPoint(world);
        frame.pointerDown = !held_;
        frame.pointerHeld = true;
        frame.pointerPosition = screen;
        held_ = true;
        pos_ = screen;
    } else if (held_) {
        frame.pointerUp = true;
        frame.pointerPosition = pos_;
        held_ = false;
    }
}

void AutoplayBot::Step(InputFrame& frame, int /*w*/, int /*h*/) {
    frame = InputFrame{};
    ++frame_;
    Camera* cam = Camera::main();
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    if (!cam || !gp || gp->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing) {
        if (held_) {
            frame.pointerUp = true;
            frame.pointerPosition = pos_;
            held_ = false;
        }
        return;
    }
    // A shooting hold ends before a tap starts.
    if (!taps_.empty() && held_) {
        frame.pointerUp = true;
        frame.pointerPosition = pos_;
        held_ = false;
        return;
    }
    if (!taps_.empty()) {
        Tap& tap = taps_.front();
        if (tap.screen.x < 0) {
            // A support button: found now that its panel shows.
            TheSupportManager::Unit* u =
                TheSupportManager::Instance ? TheSupportManager::Instance->SUPPORT_UI.GetSupportUI(static_cast<SUPPORT>(static_cast<int>(tap.screen.y))) : nullptr;
            Vec2 at{};
            if (!u || !ScreenOfButton(u->buUse, at)) {
                taps_.clear();
                return;
            }
            tap.screen = at;
        }
        frame.pointerPosition = tap.screen;
        if (!tapDown_) {
            frame.pointerDown = true;
            frame.pointerHeld = true;
            tapDown_ = true;
        } else {
            frame.pointerUp = true;
            tapDown_ = false;
            taps_.pop_front();
        }
        return;
    }
    Decide(*cam, frame);
}

}  // namespace lb
