/*
 * Fills named object pools from templates when the game starts and hands out their inactive
 * instances. Start finds each template among the manager's own children and builds a pool under
 * its name; later calls look the pool up by that name and log it when there is none. The active
 * flag is the sole record of use, so an instance must be activated before the next request or it
 * can be handed out again.
 */
#include "game/littlegame/effects/little_game_pool_manager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

LittleGameSpawnPool::LittleGameSpawnPool(clay::Object& template_, int initPoolSize, bool isAutoGrow,
                                         clay::Object* parent)
    : poolObj(&template_), _isAutoGrow(isAutoGrow) {
  for (int i = 0; i < initPoolSize; ++i) {
    clay::Object* made = Make(parent);
    // An active instance counts as taken, so the filled ones are switched off here; Make leaves
    // the flag alone.
    made->SetActive(false);
  }
}

clay::Object* LittleGameSpawnPool::Make(clay::Object* parent) {
  clay::Object* made = clay::Object::Instantiate(*poolObj, parent, true);
  // The number is the list's size before this instance joins it: 0, 1 and 2 for the first three.
  // DestoryObj picks an instance by this full name.
  made->SetName(made->Name() + std::to_string(poolObjList.size()));
  poolObjList.emplace_back(made);
  return made;
}

clay::Object* LittleGameSpawnPool::GetPooledObject(clay::Object* parent) {
  // Instances destroyed elsewhere leave empty references, which the loop below would dereference.
  std::erase_if(poolObjList, [](const clay::Ref<clay::Object>& o) { return !o; });
  for (auto& instance : poolObjList)
    if (!instance->ActiveSelf()) {
      instance->SetParent(parent, true);
      return instance.Get();
    }
  if (!_isAutoGrow || !poolObj) return nullptr;
  return Make(parent);
}

void LittleGameSpawnPool::DestoryObj(const std::string& name) {
  for (auto it = poolObjList.begin(); it != poolObjList.end(); ++it)
    if (*it && (*it)->Name() == name) {
      clay::Object::Destroy(it->Get());
      poolObjList.erase(it);
      // The erase has made the iterator invalid, so the loop must not go on.
      return;
    }
}

// Gives the instances back without destroying them; the pool keeps its size.
void LittleGameSpawnPool::Clear() {
  for (auto& instance : poolObjList)
    if (instance) instance->SetActive(false);
}

clay::Object* LittleGamePoolManager::TemplateOf(const std::string& name) const {
  clay::Object& me = GetObject();
  for (size_t i = 0; i < me.ChildCount(); ++i)
    if (me.Child(i).Name() == name) return &me.Child(i);
  return nullptr;
}

void LittleGamePoolManager::Start() {
  for (ObjectPoolInfo& info : ObjectPoolInfos) {
    clay::Object* made = TemplateOf(info.obj);
    if (!made) {
      clay::LogError("{}: the pool '{}' has no template; give it an inactive child of that name",
                     GetObject().Name(), info.obj);
      // A missing template costs its own pool alone; the remaining entries are still built.
      continue;
    }
    CreateObjectPool(*made, info.initPoolSize, info.isAutoGrow);
  }
}

void LittleGamePoolManager::CreateObjectPool(clay::Object& obj, int initPoolSize, bool isAutoGrow) {
  if (objectPoolsDic.count(obj.Name())) {
    clay::LogError("{}对象池已经存在，直接获取就行！！！", obj.Name());
    return;
  }
  objectPoolsDic.emplace(obj.Name(), LittleGameSpawnPool(obj, initPoolSize, isAutoGrow, &GetObject()));
}

clay::Object* LittleGamePoolManager::GetPooledObject(const std::string& objNmae, clay::Object* parent) {
  auto it = objectPoolsDic.find(objNmae);
  if (it == objectPoolsDic.end()) {
    clay::LogError("{}", objNmae);
    return nullptr;
  }
  clay::Object* got = it->second.GetPooledObject(parent);
  if (!got) clay::LogError("{}: the pool is used up and may not grow", objNmae);
  return got;
}

void LittleGamePoolManager::DestoryObj(const std::string& objName, const std::string& targetName) {
  auto it = objectPoolsDic.find(objName);
  if (it == objectPoolsDic.end()) return clay::LogError("{}", objName);
  it->second.DestoryObj(targetName);
}

void LittleGamePoolManager::ClearPool(const std::string& objName) {
  auto it = objectPoolsDic.find(objName);
  if (it == objectPoolsDic.end()) return clay::LogError("{}", objName);
  it->second.Clear();
}

const std::vector<clay::Ref<clay::Object>>* LittleGamePoolManager::OnGetAllObjLists(
    const std::string& objName) const {
  auto it = objectPoolsDic.find(objName);
  if (it == objectPoolsDic.end()) {
    clay::LogError("{}", objName);
    return nullptr;
  }
  // The pointer leads into the map, whose entries stay in place when others are added. The list
  // behind it still changes as the pool grows or drops destroyed instances.
  return &it->second.OnGetAllObjLists();
}

}  // namespace Pantrovia::LittleGame
