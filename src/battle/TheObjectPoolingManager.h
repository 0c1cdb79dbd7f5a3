#pragma once
// Owns every pool of the battle scene, one per pooled kind, and the few effect templates that
// are created fresh each time (boss effects, defense fires). Shots and flashes that come back
// all battle long (a boss's shots, the big bomb's flash) are copies kept for reuse.
#include <vector>

#include "battle/PoolingObject.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;
class Template;

class TheObjectPoolingManager : public Component {
public:
    static inline TheObjectPoolingManager* Instance = nullptr;

    std::vector<PoolingObject> LIST_POOLING_OBECJT;  // set in the scene
    int iTotalObjectPooling = 0;

    const Template* prefabBigBlood = nullptr;
    const Template* prefabBloodBoss = nullptr;
    const Template* prefabExplosionBoss = nullptr;
    const Template* preabFireOfHome_level1 = nullptr;
    const Template* preabFireOfHome_level2 = nullptr;
    const Template* preabFireOfHome_level3 = nullptr;
    const Template* prefabWhitOfBigBom = nullptr;

    // The first pool of that kind, or nullptr.
    PoolingObject* GetObjectPooling(POOLING_OBJECT _objectPooling);

    // A free, still inactive copy of that kind from the battle's pools; nullptr without a pool.
    static GameObject* Take(POOLING_OBJECT _kind);
    // Takes a copy, moves it to `_pos` and activates it (the usual way an effect is shown).
    static GameObject* Place(POOLING_OBJECT _kind, Vec3 _pos);
    static GameObject* Place(POOLING_OBJECT _kind, Vec2 _pos);  // keeps the copy's own depth

    // A copy of a template made for one use: a spent (inactive) copy made earlier, or a new one,
    // handed out still inactive. A new copy stands where its template puts it; a spent one where
    // it was spent. The copy retires by deactivating itself. A fresh copy without a manager.
    static GameObject* Reuse(const Template& _template);

protected:
    // When created: Instance, then every pool filled in list order.
    void Awake() override;
    // When destroyed: forgets Instance.
    void OnDestroy() override;

private:
    struct Spares {
        const Template* tmpl = nullptr;
        std::vector<GameObject*> copies;
    };
    std::vector<Spares> _spares;
    static GameObject* NewSpare(const Template& _template);
};

}  // namespace lb
