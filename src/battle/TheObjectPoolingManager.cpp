/*
 * Hands out inactive copies for battle effects and shots, either from the authored pools by kind
 * or from spare lists kept per template. Take and Place go through Instance and give null without
 * a manager or a matching pool, while Reuse still makes a copy when there is no manager. Place
 * also moves and activates the copy; after Take or Reuse that is left to the caller.
 */
#include "battle/TheObjectPoolingManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lb {

void TheObjectPoolingManager::Awake() {
    if (!Instance) Instance = this;
    iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
    for (PoolingObject& pool : LIST_POOLING_OBECJT) pool.Init();
    // The first big bomb should not have to build its flash.
    if (Instance == this && prefabWhitOfBigBom) Reuse(*prefabWhitOfBigBom);
}

void TheObjectPoolingManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // For tuning the authored sizes: a pool that had to grow was too small for this battle.
    for (const PoolingObject& pool : LIST_POOLING_OBECJT)
        if (pool.iGrowth > 0)
            Log::Debug("pool " + std::string(EnumName(pool.ePoollingObject)) + " grew by " + std::to_string(pool.iGrowth) +
                       " to " + std::to_string(pool.iTotalObject));
}

GameObject* TheObjectPoolingManager::Take(POOLING_OBJECT _kind) {
    PoolingObject* pool = Instance ? Instance->GetObjectPooling(_kind) : nullptr;
    return pool ? pool->GetObject() : nullptr;
}

GameObject* TheObjectPoolingManager::Place(POOLING_OBJECT _kind, Vec3 _pos) {
    GameObject* obj = Take(_kind);
    if (obj) {
        // Moved before it is activated, so nothing that runs on activation sees the copy's
        // previous position.
        obj->transform.SetPosition(_pos);
        obj->SetActive(true);
    }
    return obj;
}

GameObject* TheObjectPoolingManager::Place(POOLING_OBJECT _kind, Vec2 _pos) {
    GameObject* obj = Take(_kind);
    if (obj) {
        obj->transform.SetPosition(_pos);
        obj->SetActive(true);
    }
    return obj;
}

GameObject* TheObjectPoolingManager::NewSpare(const Template& _template) {
    GameObject* copy = Instantiate(_template);
    copy->SetActive(false);
    return copy;
}

GameObject* TheObjectPoolingManager::Reuse(const Template& _template) {
    if (!Instance) return NewSpare(_template);
    Spares* spares = nullptr;
    // Spares are matched by the template's address, so two templates with equal content keep
    // separate lists.
    for (Spares& s : Instance->_spares)
        if (s.tmpl == &_template) {
            spares = &s;
            break;
        }
    if (!spares) spares = &Instance->_spares.emplace_back(Spares{&_template, {}});
    // Being inactive is what marks a copy as free. A caller must activate the one it got before
    // asking for the same template again, or it receives the same copy twice.
    for (GameObject* o : spares->copies)
        if (!o->destroyed() && !o->activeSelf()) return o;
    GameObject* copy = NewSpare(_template);
    spares->copies.push_back(copy);
    return copy;
}

PoolingObject* TheObjectPoolingManager::GetObjectPooling(POOLING_OBJECT _objectPooling) {
    for (PoolingObject& pool : LIST_POOLING_OBECJT)
        if (pool.ePoollingObject == _objectPooling) return &pool;
    return nullptr;
}

}  // namespace lb
