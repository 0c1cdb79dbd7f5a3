#pragma once
// Builder of the title screen (scene Menu).
namespace lb {

void BuildMenuScene();

}  // namespace lb
