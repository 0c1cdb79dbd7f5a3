#pragma once
// The game booted on the armory or upgrade screen with definitions of its own (so a test may
// change a price or a level rule), presses of the real buttons through the headless pointer, and
// lookups of the screens' parts by their object paths.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/Scenes.h"
#include "framework/FrameworkFixture.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"
#include "progress/RewardData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UnlockReward.h"
#include "framework/TheSoundManager.h"
#include "screens/Note.h"
#include "screens/ServiceHooks.h"
#include "screens/VideoReward.h"

namespace lb::test {

class ArmoryTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ServiceHooks::Clear();
        VideoReward::iIndex = 1;
        ContentLoader::Result r = ContentLoader::Load(Resources::AssetPath("data"));
        ASSERT_TRUE(r.ok()) << r.error;
        defs = r.definitions;
        SetGameDefinitions(defs);
        RegisterScenes();
        // The reward popup of an unlock, as seen by the player.
        UnlockReward::showPopup = [this](RewardData* r) { unlockRewards.push_back(r ? r->eReward : REWARD::ads_free_gem); };
    }
    void TearDown() override {
        ServiceHooks::Clear();
        UnlockReward::showPopup = nullptr;
        VideoReward::iIndex = 1;
        FrameworkTest::TearDown();
    }

    // The game opened on `scene`; the record is fresh and loaded.
    void StartOn(SCENE scene) {
        Engine::Get().LoadSceneImmediately(std::string(EnumName(scene)));
        Frames(3);
        // A record without stars starts the tutorial system; these tests are not about it.
        if (GameObject* tutorial = GameObject::Find(TheDataManager::Instance->prefabTUTORIAL_SYSTEM)) {
            GameObject::Destroy(tutorial);
            Frames(1);
        }
        unlockRewards.clear();  // weapons unlocked on the first visit
        audio.Clear();
    }
    // The scene again, as a finished fading load leaves it (the record stays).
    void Reopen(SCENE scene) {
        Engine::Get().LoadSceneImmediately(std::string(EnumName(scene)));
        if (TheUiManager::Instance) TheUiManager::Instance->CURRENT_SCENE = scene;
        Frames(3);
        audio.Clear();
    }

    ThePlayerData& Record() { return TheDataManager::Instance->thisPlayerData; }
    int& Gems() { return Record().iGem; }
    TheWeaponManager* Weapons() { return TheWeaponManager::Instance; }
    GunData* Gun(WEAPON w) { return Weapons()->GetWeapon(w); }
    DefenseData* Defense(DEFENSE d) { return Weapons()->GetDefense(d); }
    SupportData* Support(SUPPORT s) { return Weapons()->GetSupport(s); }
    UpgradeData* Upgrade(KIND_OF_UPGRADE u) { return TheUpgradeManager::Instance->GetUpgrade(u); }

    // The object at `path` under the root object `root` ("PageWEAPONS/Detail/Upgrade").
    static GameObject* At(const std::string& root, const std::string& path) {
        GameObject* r = GameObject::Find(root);
        if (!r || path.empty()) return r;
        Transform* t = r->transform.Find(path);
        return t ? t->gameObject : nullptr;
    }
    template <class T>
    static T* Get(const std::string& root, const std::string& path) {
        GameObject* o = At(root, path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static std::string TextAt(const std::string& root, const std::string& path) {
        const Text* t = Get<Text>(root, path);
        return t ? t->text : "<none>";
    }
    static std::string LabelOf(const std::string& root, const std::string& path) {
        GameObject* o = At(root, path);
        const Text* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }

    // A press and release on the centre of the object at the path, which must be showing.
    void Tap(const std::string& root, const std::string& path) {
        GameObject* o = At(root, path);
        ASSERT_NE(o, nullptr) << root << "/" << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        FrameworkTest::Tap(Centre(o));
    }
    void Tap(const Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->gameObject->activeInHierarchy()) << c->gameObject->name << " is hidden";
        FrameworkTest::Tap(c);
    }

    std::vector<std::string> Sounds() const { return audio.EffectNames(); }

    bool Showing(POP_UP p) const { return TheUiManager::Instance->isShowing(p); }
    bool NoteSays(const std::string& id) const { return Showing(POP_UP::note) && Note::NOTE_CONTENT == id; }

    std::shared_ptr<Definitions> defs;
    std::vector<REWARD> unlockRewards;
};

}  // namespace lb::test
