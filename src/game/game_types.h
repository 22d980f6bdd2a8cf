#pragma once
// The game's types register here, folder by folder, into the module "app-main".
namespace Pantrovia {

void RegisterGameTypes();

}  // namespace Pantrovia
