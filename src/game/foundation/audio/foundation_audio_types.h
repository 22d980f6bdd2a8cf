#pragma once
// Registers the game's sound facade and voice repeater (module "app-main").
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterFoundationAudioTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
