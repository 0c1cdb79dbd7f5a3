/*
 * Builds the tutorial overlay from a list of contents: a manager, a canvas, one group per tutorial
 * and one hidden object per step. The objects are made first and then linked into the manager's
 * lists, which the manager later uses to find and show the steps. Nothing is built at
 * registration; the template runs BuildSystem when it is instantiated. GameTutorials holds the
 * game's own texts and targets, and the second registration takes another list in its place.
 */
#include "content/tutorial/TutorialSystem.h"

#include <string>
#include <utility>

#include "content/Boot.h"
#include "content/tutorial/TutorialHooks.h"
#include "framework/StepTutorial.h"
#include "framework/TheTutorialManager.h"
#include "framework/TutorialPointer.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/Definitions.h"
#include "progress/GunData.h"

namespace lb {

namespace {

const Color kDim{0, 0, 0, 0.6f};
const Color kGlow{1, 0.86f, 0.35f, 0.9f};
const Color kInk = Color::Hex(0x3a2410);
constexpr Vec2 kNoteSize{660, 190};

// A picture that never catches the pointer: the overlay must let presses through to the control.
Image* Picture(const std::string& name, Transform* parent, const char* sprite) {
    UiRect* r = UiRect::Create(name, parent);
    auto* image = r->gameObject->AddComponent<Image>();
    image->raycastTarget = false;
    if (sprite) {
        // With no sprite name the picture stays a plain block of colour, as the dims need. If a
        // named sprite fails to load, the native size is skipped, since there is nothing to take
        // it from.
        image->sprite = Resources::Load<Sprite>(sprite);
        if (image->sprite) image->SetNativeSize();
    }
    return image;
}

// Builds one step and appends it to the tutorial's list, so steps must be built in the order they
// are to be played. The index counts from 0 but the object names from 1: index 0 becomes "Step1".
// StepTutorial and TutorialPointer share the object, the first holding the timing and the second
// the target and the parts that point at it.
void BuildStep(GameObject& group, TUTORIAL tut, const TutorialStepContent& content, int index, Tutorial& into) {
    UiRect* rect = UiRect::Create("Step" + std::to_string(index + 1), &group.transform);
    rect->Stretch();
    GameObject* obj = rect->gameObject;
    obj->SetActive(false);  // shown by the manager when the step is due
    auto* step = obj->AddComponent<StepTutorial>();
    step->eTutorial = tut;
    step->fTimeDelay = content.delay;
    auto* pointer = obj->AddComponent<TutorialPointer>();
    pointer->strTarget = content.target;
    pointer->eNoteSide = content.side;

    Transform* t = &obj->transform;
    // The pointer's own array decides how many dims there are, so each slot gets its picture. They
    // are created before the glow, hand and note and so come first among the children.
    for (size_t i = 0; i < pointer->LIST_DIM.size(); ++i) {
        Image* dim = Picture("Dim" + std::to_string(i), t, nullptr);
        dim->color = kDim;
        pointer->LIST_DIM[i] = dim;
    }
    pointer->imaGlow = Picture("Glow", t, "ui/tutorial_spot");
    pointer->imaGlow->color = kGlow;

    // The spot has no picture. It is a tagged rectangle with a collider that marks where a press
    // is right, apart from the glow that the player sees.
    UiRect* spot = UiRect::Create("Spot", t);
    spot->gameObject->tag = StepTutorial::kRightSpotTag;
    pointer->tranSpot = spot;
    pointer->m_Spot = spot->gameObject->AddComponent<BoxCollider2D>();

    Image* hand = Picture("Hand", t, "ui/tutorial_hand");
    pointer->tranHand = hand->rectTransform();
    // The pivot is on the top edge, a little left of the middle, so placing the hand puts that
    // point of the picture on the target position.
    pointer->tranHand->SetPivot({0.457f, 1});

    Image* note = Picture("Note", t, "ui/note_panel");
    note->type = Image::Type::Sliced;
    pointer->tranNote = note->rectTransform();
    // This size replaces the sprite's native one; the note is sliced, so its border does not
    // stretch with it.
    pointer->tranNote->Center({0, 0}, kNoteSize);
    UiRect* textRect = UiRect::Create("Text", &note->gameObject->transform);
    textRect->Stretch(48, 34, 48, 58);
    auto* text = textRect->gameObject->AddComponent<Text>();
    text->text = content.text;
    text->font = Font::Body();
    text->fontSize = 38;
    text->wrap = true;
    text->color = kInk;
    pointer->txtNote = text;

    into.LIST_STEP.push_back(step);
}

// Adds the manager to the root and a canvas below it, then one group per tutorial. An empty list
// still gives a working manager and canvas, just without tutorials.
void BuildSystem(GameObject& root, const std::vector<TutorialContent>& tutorials) {
    auto* manager = root.AddComponent<TheTutorialManager>();
    GameObject* canvasObj = GameObject::Create("TutorialCanvas", &root.transform);
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = kTutorialSortingOrder;
    manager->m_Canvas = canvas;

    for (const TutorialContent& content : tutorials) {
        UiRect* groupRect = UiRect::Create("Tutorial_" + std::string(EnumName(content.eTutorial)), &canvasObj->transform);
        groupRect->Stretch();
        Tutorial tutorial;
        tutorial.eTutorial = content.eTutorial;
        tutorial.objGroup = groupRect->gameObject;
        for (size_t i = 0; i < content.steps.size(); ++i)
            BuildStep(*groupRect->gameObject, content.eTutorial, content.steps[i], static_cast<int>(i), tutorial);
        // The tutorial is moved into the list only after its steps are in, because the local one
        // is empty afterwards.
        manager->LIST_TUTORIAL.push_back(std::move(tutorial));
    }
}

// Falls back to the enum's name when the definitions are not loaded or do not list the weapon, so
// the result can still be used in a path.
std::string WeaponName(WEAPON _weapon) {
    const auto defs = GameDefinitions();
    const GunData* gun = defs ? defs->GetWeapon(_weapon) : nullptr;
    return gun ? gun->strNAME : std::string(EnumName(_weapon));
}

}  // namespace

const std::vector<TutorialContent>& GameTutorials() {
    // Control names are those of the screens' and the battle's builders. The first step after a
    // scene load waits for the cover to fade out.
    using SIDE = TutorialPointer::NOTE_SIDE;
    // The armory's weapon rows are found by the name they show.
    static const std::string p90Row = "PageWEAPONS>Content>\"" + WeaponName(WEAPON::fn_p90) + "\"";
    // Both statics are filled on the first call and kept for the run, so a weapon name read too
    // early would stay wrong. Each step gives its target, text and delay in seconds, and a note
    // side where the default does not suit. If the weapon is shown as FN P90, the row's path ends
    // in "FN P90" in quotes, and adding ">Equip" leads to the button inside that row.
    static const std::vector<TutorialContent> tutorials = {
        {TUTORIAL::check_in,
         {{"CheckIn>Day0>Slot", "A gift for every day you play! Tap today's reward.", 0.6f},
          {"VictoryReward>Receive", "Tap RECEIVE to take it.", 0.5f, SIDE::right}}},
        {TUTORIAL::level_selection,
         {{"GroupLevelButtons>Level1", "Zombies are coming! Tap level 1.", 0.4f},
          {"PopupDifficuft>Start", "EASY is a good start. Tap START.", 0.4f}}},
        {TUTORIAL::weapon,
         {{"VictoryReward>Receive", "New gear for your armory! Tap RECEIVE.", 1.2f, SIDE::right}}},
        {TUTORIAL::equip_fn90,
         {{"VictoryReward>Receive", "You unlocked the FN P90! Tap RECEIVE.", 1.2f, SIDE::right},
          {p90Row, "Tap the FN P90 to look at it.", 0.3f},
          {p90Row + ">Equip", "Tap EQUIP to take it into battle.", 0.3f},
          {"CanvasWeapon>Start", "All set. Tap START to fight!", 0.3f}}},
        {TUTORIAL::gameplay,
         {{"Templates/Battle/StartLevel", "Shoot the target to call the first wave!", 0.5f},
          {"ButtonResetGun", "Tap here to reload your gun.", 1.5f},
          {"ButtonCallSupport", "Tap here for grenades and other supports.", 0.4f}}},
    };
    return tutorials;
}

void RegisterTutorialSystemTemplate() {
    // The game's content is read when the system is built: its row names come from the
    // definitions, which are in place by then.
    InstallTutorialHooks();
    // GameTutorials is called inside the lambda, not here; calling it during registration would
    // read the weapon name before the definitions are there.
    Resources::RegisterTemplate(kTutorialSystemTemplate, [](GameObject& root) { BuildSystem(root, GameTutorials()); });
}

// Registers under the same template name with a list of the caller's choosing. The list is moved
// into the lambda and lives as long as it does; BuildSystem only reads it, so the template can be
// built more than once.
void RegisterTutorialSystemTemplate(std::vector<TutorialContent> _tutorials) {
    InstallTutorialHooks();
    Resources::RegisterTemplate(kTutorialSystemTemplate,
                                [tutorials = std::move(_tutorials)](GameObject& root) { BuildSystem(root, tutorials); });
}

}  // namespace lb
