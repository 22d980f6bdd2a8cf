#pragma once
// The framework's types register here, folder by folder in a fixed order, into the module "kq-orn".
namespace Tovaro::Orn {

/// Registers every framework type; each folder keeps its own short list (core_types.cpp, ...).
void RegisterFrameworkTypes();

void RegisterCoreTypes();
void RegisterAudioTypes();
void RegisterContentTypes();

}  // namespace Tovaro::Orn
