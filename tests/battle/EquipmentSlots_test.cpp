// Equipment slots: what a body can wear, what it shows, and how it sheds.
#include "battle/ItemsForZombie.h"
#include "battle/ZombieFixture.h"

namespace lb::test {
namespace {

using EquipmentTest = ZombieBattleTest;

// Spawns zombies with chosen hats, weapons and shields, then compares three things: the item kinds
// kept in ITEM_SYSTEM, the slot sprites on the body and the numbers in HEALTH. Bodies come from a
// pool, so a test also kills one and takes it again to see that nothing was carried over. Shed
// items are counted as active remove_item objects.
TEST_F(EquipmentTest, BodyWithoutASlotNeverWearsTheItem) {
    // The dog has no hat, weapon or shield slot.
    Zombie* dog = Spawn(ZOMBIE::dog, {5, 0}, HAT_OF_ZOMBIE::Hat_Viking, WEAPON_OF_ZOMBIE::Weapon_Cole,
                        SHIELD_OF_ZOMBIE::shield_steel);
    EXPECT_EQ(dog->ITEM_SYSTEM->eHat, HAT_OF_ZOMBIE::NO_HAT);
    EXPECT_EQ(dog->ITEM_SYSTEM->eWeapon, WEAPON_OF_ZOMBIE::NO_WEAPON);
    EXPECT_EQ(dog->ITEM_SYSTEM->eShield, SHIELD_OF_ZOMBIE::NO_SHIELD);
    // A refused item must not count in the numbers either: no extra points from hat or shield, and
    // damage equal to the dog's own data.
    EXPECT_FLOAT_EQ(dog->HEALTH->iItemShield_Hp, 0);
    EXPECT_FLOAT_EQ(dog->HEALTH->iItemHat_Hp, 0);
    EXPECT_FLOAT_EQ(dog->HEALTH->fDamage, Data(ZOMBIE::dog)->GetDamage());
}

TEST_F(EquipmentTest, SlotsShowTheSpritesOfTheirKind) {
    Zombie* z = Spawn(ZOMBIE::zombie_5, {5, 0}, HAT_OF_ZOMBIE::Hat_MuThep, WEAPON_OF_ZOMBIE::weapon_GayGo,
                      SHIELD_OF_ZOMBIE::NO_SHIELD);
    const ItemsForZombie items = ItemsForZombie::FromAtlas();
    EXPECT_EQ(z->sprItem_Hat->sprite, items.GetHat(HAT_OF_ZOMBIE::Hat_MuThep)->sprSprite);
    // Needed beside the comparison above, which two missing sprites would pass as well.
    EXPECT_NE(z->sprItem_Hat->sprite, nullptr);
    EXPECT_TRUE(z->sprItem_Hat->gameObject->activeSelf());
    EXPECT_EQ(z->sprItem_Weapon->sprite, items.GetWeapon(WEAPON_OF_ZOMBIE::weapon_GayGo)->sprSprite);
    EXPECT_FALSE(z->sprItem_Shield->gameObject->activeSelf());
}

TEST_F(EquipmentTest, AZombieTakenAgainKeepsNothingOfItsLastLife) {
    Zombie* z = Spawn(ZOMBIE::zombie_1, {5, 0}, HAT_OF_ZOMBIE::Hat_Ong, WEAPON_OF_ZOMBIE::Weapon_ChuyGo,
                      SHIELD_OF_ZOMBIE::shield_wood);
    // Far more than body and items can hold, so the zombie dies at once and returns to the pool.
    z->HEALTH->ReduceHp(1e6f);
    Zombie* again = Spawn(ZOMBIE::zombie_1);
    ASSERT_EQ(again, z);  // the first free one of the pool
    EXPECT_EQ(again->ITEM_SYSTEM->eHat, HAT_OF_ZOMBIE::NO_HAT);
    EXPECT_FALSE(again->sprItem_Hat->gameObject->activeSelf());
    EXPECT_FALSE(again->sprItem_Weapon->gameObject->activeSelf());
    EXPECT_FALSE(again->sprItem_Shield->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(again->HEALTH->iOriginalHp, again->HEALTH->iHP);
}

TEST_F(EquipmentTest, RemovingAHatTwiceShedsItOnce) {
    Zombie* z = Spawn(ZOMBIE::zombie_3, {5, 0}, HAT_OF_ZOMBIE::Hat_MuPhot);
    z->ITEM_SYSTEM->RemoveHat();
    // By now the slot reads NO_HAT, so this call must not throw a second piece.
    z->ITEM_SYSTEM->RemoveHat();
    EXPECT_EQ(Active(POOLING_OBJECT::remove_item), 1);
    EXPECT_EQ(z->ITEM_SYSTEM->eHat, HAT_OF_ZOMBIE::NO_HAT);
}

TEST_F(EquipmentTest, TheHandWeaponIsNeverShed) {
    Zombie* z = Spawn(ZOMBIE::zombie_2, {5, 0}, HAT_OF_ZOMBIE::NO_HAT, WEAPON_OF_ZOMBIE::Weapon_Cole);
    // Leaves a single point: the zombie is as worn down as it can be while still alive, and it
    // must keep its weapon.
    z->HEALTH->ReduceHp(z->HEALTH->iHP - 1);
    EXPECT_EQ(z->ITEM_SYSTEM->eWeapon, WEAPON_OF_ZOMBIE::Weapon_Cole);
    EXPECT_TRUE(z->sprItem_Weapon->gameObject->activeSelf());
    EXPECT_EQ(Active(POOLING_OBJECT::remove_item), 0);
}

TEST_F(EquipmentTest, FallingItemStartsAtTheSlotAndDropsAway) {
    Zombie* z = Spawn(ZOMBIE::zombie_6, {3, -1}, HAT_OF_ZOMBIE::Hat_Viking);
    Frames(1);
    // Read before the hat is removed, as the piece has to start from where the hat was worn.
    const Vec2 slot = z->sprItem_Hat->transform()->position().xy();
    z->ITEM_SYSTEM->RemoveHat();
    GameObject* piece = z->ITEM_SYSTEM->_effect;
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(Vec2::Distance(piece->transform.position().xy(), slot), 0, 1e-4f);
    // 36 frames, long enough for the piece to rise, pass its top and fall below the slot.
    Seconds(0.6f);
    EXPECT_LT(piece->transform.position().y, slot.y);  // over the top of its hop and falling
    EXPECT_GT(piece->transform.position().x, slot.x);  // knocked away from the line
}

}  // namespace
}  // namespace lb::test
