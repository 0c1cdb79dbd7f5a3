// A running battle posts landings to hundreds of zombies every frame, and zombies leave the
// list while it is being posted; none of that may reach the heap once the lists have grown.
#include "core/TheEventManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
long gAllocations = 0;  // counted across the whole test binary; read as differences
}

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace lb {
namespace {

class Target {
public:
    void HitBullet(WEAPON, Vec2 pos, float range, int damage) {
        if (Vec2::Distance(pos, position) <= range) {
            hp -= damage;
            // Dying takes it off the field, and so off the list, in the middle of the post.
            if (hp <= 0) TheEventManager::OnBulletCompleted.Remove(this, &Target::HitBullet);
        }
    }
    Vec2 position;
    int hp = 0;
};

TEST(EventAllocation, SteadyPostsAndMidPostRemovalsDoNotAllocate) {
    TheEventManager::ClearAll();
    std::vector<Target> targets(300);
    auto wave = [&] {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            targets[i].position = Vec2(static_cast<float>(i % 10), 0);
            targets[i].hp = 2;
            TheEventManager::OnBulletCompleted.Add(&targets[i], &Target::HitBullet);
        }
        for (int shot = 0; shot < 20; ++shot)
            TheEventManager::PostEvent_OnBulletCompleted(WEAPON::m16, Vec2(static_cast<float>(shot % 10), 0), 0.5f, 1);
        ASSERT_EQ(TheEventManager::OnBulletCompleted.Count(), 0u);  // every target died
    };
    wave();  // grows the list and its copy buffers once
    const long before = gAllocations;
    wave();
    wave();
    EXPECT_EQ(gAllocations - before, 0);
    TheEventManager::ClearAll();
}

}  // namespace
}  // namespace lb
