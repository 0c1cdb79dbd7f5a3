#pragma once
// The information board of the upgrade screen: the selected upgrade's icon, star cost, name and
// text, with the buttons that switch it on (upgrade) and off (reset).
namespace lb {

class Button;
class ButtonUpgrade;
class Image;
class Text;
class UpgradeData;

class BoardInfo {
public:
    UpgradeData* DATA = nullptr;             // the upgrade shown
    ButtonUpgrade* m_ButtonUpgrade = nullptr;  // its button
    Image* imaIcon = nullptr;
    Image* imaStar = nullptr;
    Text* txtValueStar = nullptr;
    Text* txtName = nullptr;
    Text* txtContent = nullptr;
    Button* buReset = nullptr;
    Button* buUpgrade = nullptr;

    void Show(ButtonUpgrade* _ButtonUpgrade);
    // Reset and upgrade (no tutorial gate).
    void SetButton(Button* _bu);
};

}  // namespace lb
