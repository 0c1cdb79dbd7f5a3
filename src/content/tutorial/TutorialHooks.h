#pragma once
// Connects the screens' tutorial gate (ServiceHooks) to the tutorial system. The hooks look the
// system up on every call, so they stay installed for the whole run: while no system exists
// every press is allowed and no tutorial is pending.
namespace lb {

void InstallTutorialHooks();

}  // namespace lb
