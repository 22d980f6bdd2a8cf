#pragma once
// The named object pools of a game copy: radishes, bombs, explosions, bacon. Each pool is filled from an
// inactive template of the scene when the game starts, so spawning during play only reparents. An
// instance is free while it is inactive: the caller places and activates it, and deactivating it gives
// it back. A pool may grow by one when it is empty. Each player's copy of a game has its own manager, so
// templates that point into one player's scene (its basket) serve only that player.
#include <boost/describe.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame {

struct ObjectPoolInfo {
  /// The template: the name of an inactive child of the manager's object, which names the pool too.
  std::string obj;
  int initPoolSize = 0;
  bool isAutoGrow = true;
};
BOOST_DESCRIBE_STRUCT(ObjectPoolInfo, (), (obj, initPoolSize, isAutoGrow))

class LittleGameSpawnPool {
 public:
  LittleGameSpawnPool(clay::Object& poolObj, int initPoolSize, bool isAutoGrow, clay::Object* parent);
  clay::Object* GetPooledObject(clay::Object* parent);
  void DestoryObj(const std::string& name);
  void Clear();
  const std::vector<clay::Ref<clay::Object>>& OnGetAllObjLists() const { return poolObjList; }

 private:
  clay::Object* Make(clay::Object* parent);
  clay::Ref<clay::Object> poolObj;
  std::vector<clay::Ref<clay::Object>> poolObjList;
  bool _isAutoGrow;
};

class LittleGamePoolManager : public clay::Component {
 public:
  std::vector<ObjectPoolInfo> ObjectPoolInfos;

  /// The template of `name`: an inactive child of this manager's object.
  clay::Object* TemplateOf(const std::string& name) const;
  /// The manager that woke last (the games keep their own copy's in a field instead).
  static LittleGamePoolManager* Instance() { return _instance.Get(); }
  void Awake() override { _instance = this; }
  void Start() override;

  /// A free instance of the pool `objName` under `parent`, still inactive; a new one when the pool is
  /// empty and may grow. Null, with the name logged, for an empty pool that may not grow or a name
  /// without a pool: the caller skips what it was about to spawn.
  clay::Object* GetPooledObject(const std::string& objNmae, clay::Object* parent);
  void DestoryObj(const std::string& objName, const std::string& targetName);
  void ClearPool(const std::string& objName);
  const std::vector<clay::Ref<clay::Object>>* OnGetAllObjLists(const std::string& objName) const;
  bool HasPool(const std::string& objName) const { return objectPoolsDic.count(objName) > 0; }

 private:
  void CreateObjectPool(clay::Object& obj, int initPoolSize, bool isAutoGrow);
  std::map<std::string, LittleGameSpawnPool> objectPoolsDic;
  static inline clay::Ref<LittleGamePoolManager> _instance;

 public:
  BOOST_DESCRIBE_CLASS(LittleGamePoolManager, (clay::Component), (ObjectPoolInfos), (), ())
};

}  // namespace Pantrovia::LittleGame
