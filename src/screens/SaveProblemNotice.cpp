/*
 * Polls the data manager's save problem and touches the strip only when the reason differs from
 * the copy in shown_.
 */
#include "screens/SaveProblemNotice.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"

namespace lb {

std::string SaveProblemNotice::TextFor(const std::string& _why) { return "Progress could not be saved: " + _why + "."; }

void SaveProblemNotice::Update(float) {
    static const std::string kNone;
    const std::string& why = TheDataManager::Instance ? TheDataManager::Instance->saveProblem() : kNone;
    // shown_ starts empty, so until a first problem appears the strip keeps the active state the
    // scene gave it.
    if (why == shown_) return;
    shown_ = why;
    if (txtLine && !why.empty()) txtLine->text = TextFor(why);
    if (objLine) objLine->SetActive(!why.empty());
}

}  // namespace lb
