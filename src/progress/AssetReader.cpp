#include "progress/AssetReader.h"

#include "progress/ContentObject.h"
#include "progress/ContentRules.h"

namespace lb {

namespace {

int ReadPositiveInt(ContentObject& o, std::string_view key) {
    const ContentNode n = o[key];
    return n.Positive(n.Int());
}

int ReadIntAtLeast(ContentObject& o, std::string_view key, int min) {
    const ContentNode n = o[key];
    return n.AtLeast(n.Int(), min);
}

float ReadPositiveFloat(ContentObject& o, std::string_view key) {
    const ContentNode n = o[key];
    return n.Positive(n.Float());
}

float ReadFloatAtLeast(ContentObject& o, std::string_view key, float min) {
    const ContentNode n = o[key];
    return n.AtLeast(n.Float(), min);
}

float ReadProbability(ContentObject& o, std::string_view key) {
    const ContentNode n = o[key];
    return n.Between(n.Float(), 0.0f, 1.0f);
}

// A list of exactly `count` integers, each at least `min`; when `rising`, none below the one before.
std::vector<int> ReadIntList(ContentObject& o, std::string_view key, int count, int min, bool rising) {
    const ContentNode list = o[key];
    const std::size_t n = list.Elements(count);
    std::vector<int> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ContentNode e = list.At(i);
        const int v = min > 0 ? e.Positive(e.Int()) : e.AtLeast(e.Int(), min);
        if (rising && !out.empty() && v < out.back())
            e.Fail("must not be below the entry before it (" + std::to_string(out.back()) + "), got " +
                   std::to_string(v));
        out.push_back(v);
    }
    return out;
}

}  // namespace

GameConfig AssetReader::ReadGameConfig(const ContentNode& node) {
    ContentObject o(node);
    GameConfig c;
    {
        const ContentNode n = o["TOTAL_LEVEL_IN_GAME"];
        c.TOTAL_LEVEL_IN_GAME = n.Between(n.Int(), 1, 999);
    }
    c.eMode = o["eMode"].Enum<MODE>();
    {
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
            n.Fail("must be an http or https link, got '" + c.strLinkReport + "'");
    }
    o.Finish();
    return c;
}

PriceUnitConfig AssetReader::ReadPriceUnitConfig(const ContentNode& node) {
    ContentObject o(node);
    PriceUnitConfig c;
    c.fUnitPriceGem_Damage = ReadFloatAtLeast(o, "fUnitPriceGem_Damage", 0.0f);
    c.fUnitPriceGem_Defense = ReadFloatAtLeast(o, "fUnitPriceGem_Defense", 0.0f);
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
        const ContentNode n = o["bIsBoss"];
        z.bIsBoss = n.Bool();
        if (z.bIsBoss && z.bIsFlying) n.Fail("a kind cannot be both a boss and a flyer");
    }
    z.bCanShot = o["bCanShot"].Bool();
    z.iHpBase = ReadPositiveInt(o, "iHpBase");
    z.fSpeed = ReadPositiveFloat(o, "fSpeed");
    z.fDamage = ReadFloatAtLeast(o, "fDamage", 0.0f);
    z.fReloadAttackTime = ReadPositiveFloat(o, "fReloadAttackTime");
    z.fBienThien = ReadFloatAtLeast(o, "fBienThien", 0.0f);
    z.fDistanceBaseHp = ReadPositiveFloat(o, "fDistanceBaseHp");
    o.Finish();
    return z;
}

LevelData::Zombie AssetReader::ReadLevelZombie(const ContentNode& node) {
    ContentObject o(node);
    LevelData::Zombie z;
    z.ZOMBIE = o["ZOMBIE"].Enum<ZOMBIE>();
    z.eHat = o["eHat"].Enum<HAT_OF_ZOMBIE>();
    z.fPercent_HasHat = ReadProbability(o, "fPercent_HasHat");
    z.eWeapon = o["eWeapon"].Enum<WEAPON_OF_ZOMBIE>();
    z.fPercent_HasWeapon = ReadProbability(o, "fPercent_HasWeapon");
    z.eShield = o["eShield"].Enum<SHIELD_OF_ZOMBIE>();
    z.fPercent_HasShield = ReadProbability(o, "fPercent_HasShield");
    o.Finish();
    return z;
}

LevelData AssetReader::ReadLevelData(const ContentNode& node) {
    ContentObject o(node);
    LevelData l;
    l.sprBackgroundFrame = o["sprBackgroundFrame"].SpriteName();
    l.sprBackground = o["sprBackground"].SpriteName();
    {
        const ContentNode n = o["iTotalWave"];
        l.iTotalWave = n.Between(n.Int(), 0, 50);
    }
    l.prefabBoss = o["prefabBoss"].String();
    {
        const ContentNode list = o["LIST_ZOMBIE_IN_LEVEL"];
        const std::size_t n = list.Elements();
        if (n == 0) list.Fail("must list at least one zombie kind");
        for (std::size_t i = 0; i < n; ++i) {
            const ContentNode e = list.At(i);
            LevelData::Zombie z = ReadLevelZombie(e);
            // The equipment of a repeated kind comes from its first record only.
            if (const LevelData::Zombie* first = l.GetZombie(z.ZOMBIE); first && !first->SameConfig(z))
                e.Fail("repeats " + std::string(EnumName(z.ZOMBIE)) +
                       " with other equipment; only the first record's equipment would be used");
            l.LIST_ZOMBIE_IN_LEVEL.push_back(z);
        }
    }
    {
        const ContentNode n = o["iConfigSpecialStatus"];
        l.iConfigSpecialStatus = n.Between(n.Float(), 0.0f, 100.0f);
    }
    o.Finish();
    return l;
}

GunData AssetReader::ReadGunData(const ContentNode& node) {
    ContentObject o(node);
    GunData g;
    {
        ContentObject d(o["ORIGINAL_DATA"]);
        g.ORIGINAL_DATA.eWeapon = d["eWeapon"].Enum<WEAPON>();
        g.ORIGINAL_DATA.eLevel = d["eLevel"].Enum<ITEM_LEVEL>();
        g.ORIGINAL_DATA.bUnlocked = d["bUnlocked"].Bool();
        {
            const ContentNode n = d["bEquiped"];
            g.ORIGINAL_DATA.bEquiped = n.Bool();
            if (g.ORIGINAL_DATA.bEquiped && !g.ORIGINAL_DATA.bUnlocked) n.Fail("a locked weapon cannot start equipped");
        }
        g.ORIGINAL_DATA.iCurrentAmmo = ReadIntAtLeast(d, "iCurrentAmmo", 0);
        {
            const ContentNode n = d["iCurrentAmmoInMagazin"];
            g.ORIGINAL_DATA.iCurrentAmmoInMagazin = n.AtLeast(n.Int(), 0);
        }
        g.ORIGINAL_DATA.bIsDefaultGun = d["bIsDefaultGun"].Bool();
        d.Finish();
    }
    g.strNAME = o["strNAME"].NonEmptyString();
    {
        const ContentNode n = o["objPrefabHand"];
        g.objPrefabHand = n.NonEmptyString();
        const std::string hand = g.HandClass();
        if (hand.empty()) n.Fail("must be \"Templates/Hands/<hand class>/<weapon>\", got \"" + g.objPrefabHand + "\"");
        if (!ContentRules::IsHandClass(hand)) n.Fail("unknown hand class \"" + hand + "\"");
    }
    g.sprIcon = o["sprIcon"].SpriteName();
    g.sprIcon_gray = o["sprIcon_gray"].SpriteName();
    g.spriteOfWeaponShell = o["spriteOfWeaponShell"].SpriteName();
    g.sprBullet = o["sprBullet"].SpriteName();
    {
        const ContentNode n = o["vScaleOfBullet"];
        n.Elements(2);
        const ContentNode x = n.At(0), y = n.At(1);
        g.vScaleOfBullet = Vec2(x.Positive(x.Float()), y.Positive(y.Float()));
    }
    g.fRangeOfBullet = ReadPositiveFloat(o, "fRangeOfBullet");
    g.fTimeloadOrBullet = ReadPositiveFloat(o, "fTimeloadOrBullet");
    g.LIST_DAMAGE = ReadIntList(o, "LIST_DAMAGE", GunData::kDamageLevels, 1, true);
    g.iBulletInEachGroup = ReadIntAtLeast(o, "iBulletInEachGroup", 0);
    g.iMaxAmmo = ReadPositiveInt(o, "iMaxAmmo");
    g.iAmmoToBuy = ReadPositiveInt(o, "iAmmoToBuy");
    g.iAmmoInMagazine = ReadPositiveInt(o, "iAmmoInMagazine");
    g.iPriceToBuyAmmo = ReadIntAtLeast(o, "iPriceToBuyAmmo", 0);
    g.bIsOnlyCoinUnlock = o["bIsOnlyCoinUnlock"].Bool();
    g.iLevelToUnlock = ReadIntAtLeast(o, "iLevelToUnlock", 0);
    g.iPriceToUnlock = ReadIntAtLeast(o, "iPriceToUnlock", 0);
    g.LIST_UPGRADE_PRICE = ReadIntList(o, "LIST_UPGRADE_PRICE", GunData::kUpgradeSteps, 0, false);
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
        {
            const ContentNode n = s["bEquiped"];
            d.ORIGINAL_DATA.bEquiped = n.Bool();
            if (d.ORIGINAL_DATA.bEquiped && !d.ORIGINAL_DATA.bUnlocked) n.Fail("a locked defense cannot start equipped");
        }
        s.Finish();
    }
    d.strName = o["strName"].NonEmptyString();
    d.bjPrefab = o["bjPrefab"].NonEmptyString();
    d.sprIcon = o["sprIcon"].SpriteName();
    d.iBaseDefense = ReadPositiveInt(o, "iBaseDefense");
    d.bIsOnlyCoinUnlock = o["bIsOnlyCoinUnlock"].Bool();
    d.iLevelToUnlock = ReadIntAtLeast(o, "iLevelToUnlock", 0);
    d.iPriteToUnlock = ReadIntAtLeast(o, "iPriteToUnlock", 0);
    o.Finish();
    return d;
}

SupportData AssetReader::ReadSupportData(const ContentNode& node) {
    ContentObject o(node);
    SupportData s;
    ContentNode startValue = o["ORIGINAL_DATA"];
    {
        ContentObject d(startValue);
        s.ORIGINAL_DATA._support = d["_support"].Enum<SUPPORT>();
        startValue = d["iCurrentValue"];
        s.ORIGINAL_DATA.iCurrentValue = startValue.AtLeast(startValue.Int(), 0);
        d.Finish();
    }
    s.strName = o["strName"].NonEmptyString();
    s.strContent = o["strContent"].NonEmptyString();
    s.iPrice = ReadIntAtLeast(o, "iPrice", 0);
    s.sprIcon = o["sprIcon"].SpriteName();
    s.iMaxValue = ReadPositiveInt(o, "iMaxValue");
    s.fEffectTime = ReadFloatAtLeast(o, "fEffectTime", 0.0f);
    s.fRange = ReadPositiveFloat(o, "fRange");
    s.iDamage = ReadIntAtLeast(o, "iDamage", 0);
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
    u.iStar = ReadPositiveInt(o, "iStar");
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
    r.iValue = ReadIntAtLeast(o, "iValue", 0);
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
    s.fPriceDollar = ReadPositiveFloat(o, "fPriceDollar");
    s.iValueToAdd = ReadPositiveInt(o, "iValueToAdd");
    s.iPrecentSale = ReadIntAtLeast(o, "iPrecentSale", 0);
    o.Finish();
    return s;
}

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
