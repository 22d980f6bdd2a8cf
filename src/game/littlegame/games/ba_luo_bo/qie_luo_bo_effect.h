#pragma once
// The burst of a pulled bomb, from the scene's explosion pool; it goes back a second later.
#include <boost/describe.hpp>

#include "engine/flow/routine.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::BaLuoBo {

class QieLuoBoEffect : public Singleton<QieLuoBoEffect> {
 public:
  static constexpr const char* kPool = "炸弹爆炸";
  clay::Ref<LittleGamePoolManager> PoolManager;

  void ShowBoom(clay::Object& parent);

 private:
  clay::Routine Hide(clay::Ref<clay::Object> boom);

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoEffect, (clay::Component), (PoolManager), (), ())
};

}  // namespace Pantrovia::LittleGame::BaLuoBo
