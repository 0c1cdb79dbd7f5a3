#pragma once
// The upgrade screen (scene Upgrade): twenty upgrade buttons, the information board, the star
// budget in use out of the stars won, and back to the level selection.
#include "platform/Component.h"
#include "screens/BoardInfo.h"

namespace lb {

class Button;
class Sprite;
class Text;
class Transform;

class MainCode_Upgrade : public Component {
public:
    static inline MainCode_Upgrade* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    BoardInfo m_BoardInfo;
    Button* buBack = nullptr;
    Text* txtStar_Yellow = nullptr;        // "7/12": stars in use, then stars won
    const Sprite* sprStar = nullptr;       // shown on the buttons and the board
    Transform* tranOfYellowCirle = nullptr;  // ring on the selected button

    // Stars won less the stars of the active upgrades.
    static int AvailableStars();

    void UpdateTextStar();
    void SetButton(Button* bu);

protected:
    // When created: publishes Instance (if none) and hands the main camera to the popup canvas.
    void Awake() override;
    // Before the first frame: wires back and shows the budget.
    void Start() override;
    // When the scene is left: saves the record.
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace lb
