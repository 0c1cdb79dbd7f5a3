/*
 * A plain record with no behaviour: each string starts empty and ePlatform starts as android, so
 * an object left unfilled reads as an android entry without links, texts or ids.
 */
#pragma once
// Per-platform links, texts and advert ids.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class InfoGame {
public:
    PLATFROM ePlatform = PLATFROM::android;
    std::string NAME_GAME;
    std::string strLinkMoreGame;
    std::string strLinkLike;         // the game's store page
    std::string strFacebook;
    std::string sprLogoPNG;
    std::string strAddress;
    std::string strEmailReport;
    std::string strEmailUser;
    std::string strNetA_IdPublisher;
    std::string strNetA_Id_Banner;
    std::string strNetA_Id_Interstitial;
    std::string strNetA_Id_VideoReward;
    std::string strTestDevicesId;
    std::string strNetB_Id;
};

}  // namespace lb
