#pragma once
// The upgrade scene (Upgrade): twenty upgrade buttons on a board, the information board and the
// star budget.
namespace lb {

void BuildUpgradeScene();

}  // namespace lb
