#include "content/screens/ShopPopups.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/Boot.h"
#include "content/TitleRibbon.h"
#include "content/screens/MetaWidgets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/Definitions.h"
#include "screens/Shop.h"
#include "screens/VideoReward.h"

namespace lb {

using namespace meta;

namespace {

// The dimmer over the screen and the popup's frame with its title ribbon; answers the frame.
Transform* Frame(GameObject& slot, const std::string& title, float x, float y, float w, float h) {
    Transform* s = &slot.transform;
    Picture("Dim", s, "ui/white", 0, 0, 1920, 1080, Color{0, 0, 0, 0.6f});  // catches presses behind it
    Image* frame = Picture("Frame", s, "ui/popup_frame", x, y, w, h);
    // Top-left coordinates here: the ribbon's top edge, on the shared line or above it.
    const float ribbonTop = std::min(y - 52, 540 - kTitleRibbonY - kTitleRibbonSize.y * 0.5f);
    Image* ribbon = Picture("Ribbon", s, "ui/title_ribbon", 960 - kTitleRibbonSize.x * 0.5f, ribbonTop,
                            kTitleRibbonSize.x, kTitleRibbonSize.y);
    ribbon->raycastTarget = false;
    Label("Title", &ribbon->gameObject->transform, title, 0, 0, kTitleRibbonSize.x, 110, 64);
    return &frame->gameObject->transform;
}

std::string Dollars(float price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(price));
    return buf;
}

}  // namespace

void BuildShopPopup(GameObject& slot) {
    Transform* f = Frame(slot, "SHOP", 420, 160, 1080, 800);
    auto* shop = slot.AddComponent<Shop>();
    const std::shared_ptr<Definitions> defs = GameDefinitions();
    for (int i = 0; i < 6; ++i) {
        const auto kind = static_cast<KIND_OF_IAP>(i);
        const float x = 60 + static_cast<float>(i % 3) * 330;
        const float y = 110 + static_cast<float>(i / 3) * 320;
        Image* card = Picture("Pack" + std::to_string(i + 1), f, "ui/parchment_panel", x, y, 300, 300);
        Transform* c = &card->gameObject->transform;
        Picture("Icon", c, "icons/pack_" + std::to_string(i + 1), 75, 40, 150, 150)->raycastTarget = false;
        IAP_GEM gem;
        gem.DATA = defs ? defs->GetIAPConfigFile(kind) : nullptr;
        gem.txtName = Label("Name", c, "", 10, 6, 280, 36, 26, kInk, false);
        gem.txtValue = Label("Value", c, "", 10, 180, 280, 44, 44, kInk);
        gem.buBuy = MakeButton("Buy", c, "ui/button_yellow", 40, 226, 220, 84, "", 44);
        // The price is the shop's own text, written from the pack when the shop is made.
        gem.txtPrice = Label("Price", &gem.buBuy->gameObject->transform, gem.DATA ? Dollars(gem.DATA->fPriceDollar) : "",
                             0, 0, 220, 84, 44);
        if (gem.DATA && gem.DATA->iPrecentSale > 0) {
            // A blank red face: the check-in claim marker would show its "!" through the text.
            Image* badge = Picture("Sale", c, "ui/btn_round_red", 196, 46, 98, 98);
            badge->raycastTarget = false;
            gem.txtSale = Label("Value", &badge->gameObject->transform, "", -16, 0, 130, 98, 30);
        }
        shop->LIST_IAP_GEM.push_back(gem);
    }
    shop->buBack = MakeButton("Close", f, "ui/btn_close", 1000, -40, 120, 120);
    shop->buBack->isCancel = true;
}

void BuildVideoRewardPopup(GameObject& slot) {
    Transform* f = Frame(slot, "FREE GIFTS", 360, 240, 1200, 600);
    const std::shared_ptr<Definitions> defs = GameDefinitions();
    auto* popup = slot.AddComponent<VideoReward>();
    Button** gifts[] = {&popup->buWacthAds1, &popup->buWacthAds2, &popup->buWacthAds3, &popup->buWacthAds4};
    for (int k = 0; k < VideoReward::kGifts; ++k) {
        const float x = 70 + static_cast<float>(k) * 270;
        // The highlight is the button's first child: a light burst behind the gift.
        Image* card = Picture("Gift" + std::to_string(k + 1), f, "ui/parchment_panel", x, 130, 250, 330);
        auto* bu = card->gameObject->AddComponent<Button>();
        bu->targetGraphic = card;
        Transform* c = &card->gameObject->transform;
        Picture("Highlight", c, "ui/ray", -35, -20, 320, 320, Color{1, 1, 1, 0})->raycastTarget = false;
        Picture("Icon", c, "icons/gift_pack_" + std::to_string(k + 1), 65, 14, 120, 120)->raycastTarget = false;
        // What the gift holds, as its reward says, and how it is had.
        const RewardData* gift = defs ? defs->GetReward(static_cast<REWARD>(static_cast<int>(REWARD::ads_gift_pack_1) + k))
                                      : nullptr;
        Text* content = Label("Content", c, gift ? gift->strContent : "", 12, 134, 226, 108, 30, kInk, false);
        content->wrap = true;
        content->raycastTarget = false;
        Picture("Video", c, "icons/video", 30, 246, 80, 70)->raycastTarget = false;
        Label("Watch", c, "WATCH", 106, 246, 130, 70, 44, kInk)->raycastTarget = false;
        *gifts[k] = bu;
    }
    popup->buClose = MakeButton("Close", f, "ui/btn_close", 1120, -40, 120, 120);
    popup->buClose->isCancel = true;
}

}  // namespace lb
