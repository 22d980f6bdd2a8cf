/*
 * One mutex guards one shared pointer: Current hands out a copy made under the lock, so a catalog
 * in use stays alive when Install replaces it.
 */
#include "framework/content/package/bundle_catalog.h"

#include <mutex>

namespace Tovaro::Orn {
namespace {

std::mutex& CatalogMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<IBundleCatalog>& Slot() {
  static std::shared_ptr<IBundleCatalog> catalog;
  return catalog;
}

}  // namespace

std::shared_ptr<IBundleCatalog> BundleCatalog::Current() {
  std::lock_guard lock(CatalogMutex());
  return Slot();
}

void BundleCatalog::Install(std::shared_ptr<IBundleCatalog> catalog) {
  std::lock_guard lock(CatalogMutex());
  Slot() = std::move(catalog);
}

}  // namespace Tovaro::Orn
