/*
 * Turns content nodes into the game's configuration structs, with one function for each struct.
 * Each function wraps its node in a ContentObject, takes the fields by key, calls Finish after the
 * last one and returns the filled struct by value. Number fields pass through a Bounds that sets
 * both their range and their type, and integer lists through ReadIntList. A rule tying two fields
 * together is checked as soon as the second is read, or after Finish when the two lie at different
 * depths of the object. No state is kept between calls.
 */
#include "progress/AssetReader.h"

#include <type_traits>

#include "progress/ContentObject.h"
#include "progress/ContentRules.h"

namespace lb {

namespace {

// The range a number field must lie in; the node's own checks word the message.
template <class T>
struct Bounds {
    // The two kinds differ at the lower end: positiveUpTo excludes zero, which a minimum of 0.0f
    // could not express for a float. Check then passes only max on, so min goes unused.
    enum class Kind { positiveUpTo, between };
    Kind kind;
    T min{};
    T max{};

    // Hands back the result of the node's own check, so a caller can store it in the field
    // directly.
    T Check(const ContentNode& n, T v) const {
        return kind == Kind::positiveUpTo ? n.PositiveUpTo(v, max) : n.Between(v, min, max);
    }
};

// Above zero, at most `max`.
template <class T>
constexpr Bounds<T> PositiveUpTo(T max) {
    return {Bounds<T>::Kind::positiveUpTo, T{}, max};
}
template <class T>
constexpr Bounds<T> Between(T min, T max) {
    return {Bounds<T>::Kind::between, min, max};
}
// A fraction from 0 to 1, not a percentage: a chance of one quarter is written 0.25, although the
// fields checked with this have Percent in their names.
constexpr Bounds<float> kProbability = Between(0.0f, 1.0f);

// Sensible bounds, far beyond anything a level needs and small enough that no sum or product
// of them leaves the numbers the game computes with.
constexpr int kMaxAmount = 1'000'000;      // hit points, damage, gems, ammunition
constexpr int kMaxLevel = 999;             // a level number to unlock at
constexpr float kMaxSeconds = 60;          // a cadence, reload or effect time
constexpr float kMaxDistance = 20;         // world units: the field is about 18 wide
constexpr float kMaxSpeed = 50;            // world units a second
// For numbers where zero has a meaning, such as a price of nothing or an empty stock. Where zero
// would make the entry useless, kPositiveAmount is used instead.
constexpr Bounds<int> kAmount = Between(0, kMaxAmount);
constexpr Bounds<int> kPositiveAmount = PositiveUpTo(kMaxAmount);
constexpr Bounds<int> kUnlockLevel = Between(0, kMaxLevel);
constexpr Bounds<float> kTime = Between(0.0f, kMaxSeconds);
// A wait that must pass: a zero cadence would fire every frame without end.
constexpr Bounds<float> kPositiveTime = PositiveUpTo(kMaxSeconds);
// Zero is refused here. The two bullet scale components share this range as well as the distances
// proper.
constexpr Bounds<float> kDistance = PositiveUpTo(kMaxDistance);

// Picks the node's accessor from T. Whatever is not exactly int takes the Float branch, so another
// integer type would need a branch of its own.
template <class T>
T Number(const ContentNode& n) {
    if constexpr (std::is_same_v<T, int>)
        return n.Int();
    else
        return n.Float();
}

// A required number field of type T (int or float) within `bounds`.
template <class T>
T ReadNumber(ContentObject& o, std::string_view key, Bounds<T> bounds) {
    // T comes from the bounds alone, so they also decide how the field is read: Between(1, 50)
    // reads an int, Between(0.0f, 100.0f) a float. Integer bounds on a float field would compile
    // and read it as an int.
    const ContentNode n = o[key];
    return bounds.Check(n, Number<T>(n));
}

// A list of exactly `count` integers, each within `bounds`; when `rising`, none below the one before.
std::vector<int> ReadIntList(ContentObject& o, std::string_view key, int count, Bounds<int> bounds, bool rising) {
    const ContentNode list = o[key];
    const std::size_t n = list.Elements(count);
    std::vector<int> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ContentNode e = list.At(i);
        const int v = bounds.Check(e, e.Int());
        // Equal neighbours pass: 10, 10, 12 is accepted, while 10, 9 fails at the second entry.
        // The first entry has nothing before it, so only its range is checked.
        if (rising && !out.empty() && v < out.back())
            e.Fail("must not be below the entry before it (" + std::to_string(out.back()) + "), got " +
                   std::to_string(v));
        out.push_back(v);
    }
    return out;
}

// The bEquiped field of an item's starting state: only an unlocked item may start equipped.
bool ReadStartEquipped(ContentObject& o, bool unlocked, std::string_view item) {
    // The caller must have read bUnlocked already, since its value is passed in. Keeping the node
    // lets the failure be reported on bEquiped itself.
    const ContentNode n = o["bEquiped"];
    const bool equipped = n.Bool();
    if (equipped && !unlocked) n.Fail("a locked " + std::string(item) + " cannot start equipped");
    return equipped;
}

}  // namespace

GameConfig AssetReader::ReadGameConfig(const ContentNode& node) {
    ContentObject o(node);
    GameConfig c;
    // Shares its upper limit with kUnlockLevel, so raising kMaxLevel widens both. A game with no
    // levels is refused.
    c.TOTAL_LEVEL_IN_GAME = ReadNumber(o, "TOTAL_LEVEL_IN_GAME", Between(1, kMaxLevel));
    c.eMode = o["eMode"].Enum<MODE>();
    {
        // The node is kept in a local so that a failure found after reading the text is still
        // reported on this field. The same pattern recurs below wherever a value gets a second
        // check.
        const ContentNode n = o["KEY_FOR_ENCRYPTION"];
        c.KEY_FOR_ENCRYPTION = n.String();
        // The cipher takes the first 16 bytes of the text as its key.
        if (c.KEY_FOR_ENCRYPTION.size() < 16)
            n.Fail("must be at least 16 bytes long, got " + std::to_string(c.KEY_FOR_ENCRYPTION.size()));
    }
    {
        // Only web links: the report button hands it to the desktop's opener.
        const ContentNode n = o["strLinkReport"];
        c.strLinkReport = n.String();
        if (c.strLinkReport.rfind("https://", 0) != 0 && c.strLinkReport.rfind("http://", 0) != 0)
            n.Fail("must be an http or https link, got " + ContentNode::QuoteText(c.strLinkReport));
    }
    o.Finish();
    return c;
}

PriceUnitConfig AssetReader::ReadPriceUnitConfig(const ContentNode& node) {
    ContentObject o(node);
    PriceUnitConfig c;
    // Zero is allowed. The cast makes the bounds float, and with them the way the field is read.
    c.fUnitPriceGem_Damage = ReadNumber(o, "fUnitPriceGem_Damage", Between(0.0f, float(kMaxAmount)));
    c.fUnitPriceGem_Defense = ReadNumber(o, "fUnitPriceGem_Defense", Between(0.0f, float(kMaxAmount)));
    o.Finish();
    return c;
}

ZombieData AssetReader::ReadZombieData(const ContentNode& node) {
    ContentObject o(node);
    ZombieData z;
    z.strName = o["strName"].NonEmptyString();
    z.eZombie = o["eZombie"].Enum<ZOMBIE>();
    z.bIsFlying = o["bIsFlying"].Bool();
    z.objPrefab = o["objPrefab"].NonEmptyString();
    {
        // bIsFlying has to be read before this, because the check below uses it. The failure is
        // reported on bIsBoss, the later of the two.
        const ContentNode n = o["bIsBoss"];
        z.bIsBoss = n.Bool();
        if (z.bIsBoss && z.bIsFlying) n.Fail("a kind cannot be both a boss and a flyer");
    }
    z.bCanShot = o["bCanShot"].Bool();
    // Hit points, speed and reload time must be above zero, while damage may be zero.
    z.iHpBase = ReadNumber(o, "iHpBase", kPositiveAmount);
    z.fSpeed = ReadNumber(o, "fSpeed", PositiveUpTo(kMaxSpeed));
    z.fDamage = ReadNumber(o, "fDamage", Between(0.0f, float(kMaxAmount)));
    z.fReloadAttackTime = ReadNumber(o, "fReloadAttackTime", kPositiveTime);
    z.fBienThien = ReadNumber(o, "fBienThien", Between(0.0f, float(kMaxAmount)));
    // Has a limit of its own, 1000, well above the 20 that kDistance allows.
    z.fDistanceBaseHp = ReadNumber(o, "fDistanceBaseHp", PositiveUpTo(1000.0f));
    o.Finish();
    return z;
}

// Reads one record of a level's zombie list. Hat, weapon and shield each come as a kind and a
// chance from 0 to 1, and both are required even when the chance is zero.
LevelData::Zombie AssetReader::ReadLevelZombie(const ContentNode& node) {
    ContentObject o(node);
    LevelData::Zombie z;
    z.ZOMBIE = o["ZOMBIE"].Enum<ZOMBIE>();
    z.eHat = o["eHat"].Enum<HAT_OF_ZOMBIE>();
    z.fPercent_HasHat = ReadNumber(o, "fPercent_HasHat", kProbability);
    z.eWeapon = o["eWeapon"].Enum<WEAPON_OF_ZOMBIE>();
    z.fPercent_HasWeapon = ReadNumber(o, "fPercent_HasWeapon", kProbability);
    z.eShield = o["eShield"].Enum<SHIELD_OF_ZOMBIE>();
    z.fPercent_HasShield = ReadNumber(o, "fPercent_HasShield", kProbability);
    o.Finish();
    return z;
}

LevelData AssetReader::ReadLevelData(const ContentNode& node) {
    ContentObject o(node);
    LevelData l;
    l.sprBackgroundFrame = o["sprBackgroundFrame"].SpriteName();
    l.sprBackground = o["sprBackground"].SpriteName();
    l.iTotalWave = ReadNumber(o, "iTotalWave", Between(1, 50));
    // Taken with String, not NonEmptyString as the prefab names of zombies and defenses are, so no
    // check for an empty name is asked for here.
    l.prefabBoss = o["prefabBoss"].String();
    {
        const ContentNode list = o["LIST_ZOMBIE_IN_LEVEL"];
        const std::size_t n = list.Elements();
        if (n == 0) list.Fail("must list at least one zombie kind");
        for (std::size_t i = 0; i < n; ++i) {
            // Each record is read in full before it is compared with the earlier ones, so a bad
            // field in it is met before a clash of equipment.
            const ContentNode e = list.At(i);
            LevelData::Zombie z = ReadLevelZombie(e);
            // The equipment of a repeated kind comes from its first record only.
            if (const LevelData::Zombie* first = l.GetZombie(z.ZOMBIE); first && !first->SameConfig(z))
                e.Fail("repeats " + std::string(EnumName(z.ZOMBIE)) +
                       " with other equipment; only the first record's equipment would be used");
            // Added only after the check, so GetZombie above searched the earlier records alone
            // and could not find this one. An identical repeat is kept as a further entry.
            l.LIST_ZOMBIE_IN_LEVEL.push_back(z);
        }
    }
    // This one runs from 0 to 100, unlike the chances of the zombie records, which run from 0 to
    // 1.
    l.iConfigSpecialStatus = ReadNumber(o, "iConfigSpecialStatus", Between(0.0f, 100.0f));
    o.Finish();
    return l;
}

GunData AssetReader::ReadGunData(const ContentNode& node) {
    ContentObject o(node);
    GunData g;
    {
        // The nested object gets its own ContentObject and its own Finish, separate from those of
        // the outer one.
        ContentObject d(o["ORIGINAL_DATA"]);
        g.ORIGINAL_DATA.eWeapon = d["eWeapon"].Enum<WEAPON>();
        g.ORIGINAL_DATA.eLevel = d["eLevel"].Enum<ITEM_LEVEL>();
        g.ORIGINAL_DATA.bUnlocked = d["bUnlocked"].Bool();
        g.ORIGINAL_DATA.bEquiped = ReadStartEquipped(d, g.ORIGINAL_DATA.bUnlocked, "weapon");
        // Only the general range is checked here. The comparison with iMaxAmmo waits until the
        // end, because that field belongs to the outer object and is read later.
        g.ORIGINAL_DATA.iCurrentAmmo = ReadNumber(d, "iCurrentAmmo", kAmount);
        g.ORIGINAL_DATA.iCurrentAmmoInMagazin = ReadNumber(d, "iCurrentAmmoInMagazin", kAmount);
        g.ORIGINAL_DATA.bIsDefaultGun = d["bIsDefaultGun"].Bool();
        d.Finish();
    }
    g.strNAME = o["strNAME"].NonEmptyString();
    {
        const ContentNode n = o["objPrefabHand"];
        // The field must be filled before HandClass is called, since that works on the stored
        // path. An empty class means the path has the wrong form; a class that is present must
        // also be known to ContentRules.
        g.objPrefabHand = n.NonEmptyString();
        const std::string hand = g.HandClass();
        if (hand.empty())
            n.Fail("must be \"Templates/Hands/<hand class>/<weapon>\", got " + ContentNode::QuoteText(g.objPrefabHand));
        if (!ContentRules::IsHandClass(hand)) n.Fail("unknown hand class " + ContentNode::QuoteText(hand));
    }
    g.sprIcon = o["sprIcon"].SpriteName();
    g.sprIcon_gray = o["sprIcon_gray"].SpriteName();
    g.spriteOfWeaponShell = o["spriteOfWeaponShell"].SpriteName();
    g.sprBullet = o["sprBullet"].SpriteName();
    {
        const ContentNode n = o["vScaleOfBullet"];
        // The scale is a list of two numbers, x then y, each above zero and at most 20. Checking
        // each through its own element node ties a failure to that element.
        n.Elements(2);
        const ContentNode x = n.At(0), y = n.At(1);
        g.vScaleOfBullet = Vec2(kDistance.Check(x, x.Float()), kDistance.Check(y, y.Float()));
    }
    g.fRangeOfBullet = ReadNumber(o, "fRangeOfBullet", kDistance);
    g.fTimeloadOrBullet = ReadNumber(o, "fTimeloadOrBullet", kPositiveTime);
    // A later damage level may equal the one before but not fall below it, so an upgrade cannot
    // weaken a gun.
    g.LIST_DAMAGE = ReadIntList(o, "LIST_DAMAGE", GunData::kDamageLevels, kPositiveAmount, true);
    g.iBulletInEachGroup = ReadNumber(o, "iBulletInEachGroup", Between(0, 100));
    g.iMaxAmmo = ReadNumber(o, "iMaxAmmo", kPositiveAmount);
    g.iAmmoToBuy = ReadNumber(o, "iAmmoToBuy", kPositiveAmount);
    g.iAmmoInMagazine = ReadNumber(o, "iAmmoInMagazine", PositiveUpTo(10000));
    g.iPriceToBuyAmmo = ReadNumber(o, "iPriceToBuyAmmo", kAmount);
    g.bIsOnlyCoinUnlock = o["bIsOnlyCoinUnlock"].Bool();
    g.iLevelToUnlock = ReadNumber(o, "iLevelToUnlock", kUnlockLevel);
    g.iPriceToUnlock = ReadNumber(o, "iPriceToUnlock", kAmount);
    // Prices need not rise from step to step and may be zero, unlike the damage list above.
    g.LIST_UPGRADE_PRICE = ReadIntList(o, "LIST_UPGRADE_PRICE", GunData::kUpgradeSteps, kAmount, false);
    o.Finish();
    // Checked once both sides are read: the stock cannot start above what the shop lets it hold.
    if (g.ORIGINAL_DATA.iCurrentAmmo > g.iMaxAmmo)
        throw ContentError(node.File(), node.ChildPath("ORIGINAL_DATA.iCurrentAmmo"),
                           "must not exceed iMaxAmmo " + std::to_string(g.iMaxAmmo) + ", got " +
                               std::to_string(g.ORIGINAL_DATA.iCurrentAmmo));
    return g;
}

DefenseData AssetReader::ReadDefenseData(const ContentNode& node) {
    ContentObject o(node);
    DefenseData d;
    {
        ContentObject s(o["ORIGINAL_DATA"]);
        d.ORIGINAL_DATA.eDefense = s["eDefense"].Enum<DEFENSE>();
        d.ORIGINAL_DATA.eLevel = s["eLevel"].Enum<ITEM_LEVEL>();
        d.ORIGINAL_DATA.bDefault = s["bDefault"].Bool();
        d.ORIGINAL_DATA.bUnlocked = s["bUnlocked"].Bool();
        // Depends on bUnlocked from the line before, so these two reads must stay in this order.
        d.ORIGINAL_DATA.bEquiped = ReadStartEquipped(s, d.ORIGINAL_DATA.bUnlocked, "defense");
        s.Finish();
    }
    d.strName = o["strName"].NonEmptyString();
    d.bjPrefab = o["bjPrefab"].NonEmptyString();
    d.sprIcon = o["sprIcon"].SpriteName();
    d.iBaseDefense = ReadNumber(o, "iBaseDefense", kPositiveAmount);
    d.bIsOnlyCoinUnlock = o["bIsOnlyCoinUnlock"].Bool();
    d.iLevelToUnlock = ReadNumber(o, "iLevelToUnlock", kUnlockLevel);
    d.iPriteToUnlock = ReadNumber(o, "iPriteToUnlock", kAmount);
    o.Finish();
    return d;
}

SupportData AssetReader::ReadSupportData(const ContentNode& node) {
    ContentObject o(node);
    SupportData s;
    // This variable holds two nodes in turn: first the whole starting state, then its
    // iCurrentValue. It is declared outside the block so that the comparison with iMaxValue,
    // possible only after the outer fields are read, can still report its failure on
    // iCurrentValue.
    ContentNode startValue = o["ORIGINAL_DATA"];
    {
        ContentObject d(startValue);
        s.ORIGINAL_DATA._support = d["_support"].Enum<SUPPORT>();
        startValue = d["iCurrentValue"];
        // Checked directly rather than through ReadNumber, which would return the number but not
        // the node needed later.
        s.ORIGINAL_DATA.iCurrentValue = kAmount.Check(startValue, startValue.Int());
        d.Finish();
    }
    s.strName = o["strName"].NonEmptyString();
    s.strContent = o["strContent"].NonEmptyString();
    s.iPrice = ReadNumber(o, "iPrice", kAmount);
    s.sprIcon = o["sprIcon"].SpriteName();
    s.iMaxValue = ReadNumber(o, "iMaxValue", PositiveUpTo(10000));
    // Zero is accepted here, as kTime allows it, whereas the range on the next line must be above
    // zero.
    s.fEffectTime = ReadNumber(o, "fEffectTime", kTime);
    s.fRange = ReadNumber(o, "fRange", kDistance);
    s.iDamage = ReadNumber(o, "iDamage", kAmount);
    o.Finish();
    if (s.ORIGINAL_DATA.iCurrentValue > s.iMaxValue)
        startValue.Fail("must not exceed iMaxValue " + std::to_string(s.iMaxValue) + ", got " +
                        std::to_string(s.ORIGINAL_DATA.iCurrentValue));
    return s;
}

UpgradeData AssetReader::ReadUpgradeData(const ContentNode& node) {
    ContentObject o(node);
    UpgradeData u;
    {
        ContentObject d(o["ORIGINAL_DATA"]);
        u.ORIGINAL_DATA.eUpgrade = d["eUpgrade"].Enum<KIND_OF_UPGRADE>();
        u.ORIGINAL_DATA.bEquiped = d["bEquiped"].Bool();
        d.Finish();
    }
    // The limit works out to 3 * 999 = 2997 and follows kMaxLevel. Zero stars are refused.
    u.iStar = ReadNumber(o, "iStar", PositiveUpTo(3 * kMaxLevel));
    u.strName = o["strName"].NonEmptyString();
    u.strContent = o["strContent"].NonEmptyString();
    u.sprIcon = o["sprIcon"].SpriteName();
    u.sprIcon_gray = o["sprIcon_gray"].SpriteName();
    o.Finish();
    return u;
}

RewardData AssetReader::ReadRewardData(const ContentNode& node) {
    ContentObject o(node);
    RewardData r;
    r.eReward = o["eReward"].Enum<REWARD>();
    r.sprIcon = o["sprIcon"].SpriteName();
    // Zero is allowed, unlike iValueToAdd of a shop entry, which must add something.
    r.iValue = ReadNumber(o, "iValue", kAmount);
    r.strContent = o["strContent"].String();
    o.Finish();
    return r;
}

ShopData AssetReader::ReadShopData(const ContentNode& node) {
    ContentObject o(node);
    ShopData s;
    s.eKindOfIap = o["eKindOfIap"].Enum<KIND_OF_IAP>();
    s.strProductName = o["strProductName"].NonEmptyString();
    s.strIdOfStore = o["strIdOfStore"].NonEmptyString();
    // The literal 1000.0f makes this a float read, so prices with cents are possible. A price of
    // zero is refused.
    s.fPriceDollar = ReadNumber(o, "fPriceDollar", PositiveUpTo(1000.0f));
    s.iValueToAdd = ReadNumber(o, "iValueToAdd", kPositiveAmount);
    // A whole number of percent with both ends allowed, not a fraction like kProbability.
    s.iPrecentSale = ReadNumber(o, "iPrecentSale", Between(0, 100));
    o.Finish();
    return s;
}

// Apart from the platform and the logo, the fields are plain texts stored as read, with no rule on
// their form or on how they relate to one another.
InfoGame AssetReader::ReadInfoGame(const ContentNode& node) {
    ContentObject o(node);
    InfoGame g;
    g.ePlatform = o["ePlatform"].Enum<PLATFROM>();
    g.NAME_GAME = o["NAME_GAME"].String();
    g.strLinkMoreGame = o["strLinkMoreGame"].String();
    g.strLinkLike = o["strLinkLike"].String();
    g.strFacebook = o["strFacebook"].String();
    g.sprLogoPNG = o["sprLogoPNG"].SpriteName();
    g.strAddress = o["strAddress"].String();
    g.strEmailReport = o["strEmailReport"].String();
    g.strEmailUser = o["strEmailUser"].String();
    g.strNetA_IdPublisher = o["strNetA_IdPublisher"].String();
    g.strNetA_Id_Banner = o["strNetA_Id_Banner"].String();
    g.strNetA_Id_Interstitial = o["strNetA_Id_Interstitial"].String();
    g.strNetA_Id_VideoReward = o["strNetA_Id_VideoReward"].String();
    g.strTestDevicesId = o["strTestDevicesId"].String();
    g.strNetB_Id = o["strNetB_Id"].String();
    o.Finish();
    return g;
}

}  // namespace lb
