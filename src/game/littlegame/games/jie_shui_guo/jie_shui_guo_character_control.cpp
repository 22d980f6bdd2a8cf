#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

using Data::StorageData::PlayerStorageData;

void JieShuiGuoCharacterControl::InitCharacterData(clay::Camera* mainCamera) {
  _moveTrans = &GetTransform();
  _oriPos = GetTransform().Position();
  _mainCamera = mainCamera;
  auto look = PlayerStorageData::PlayerCharacterData();
  int player = Manager ? Manager->PlayerCode : 0;
  auto sex = player == 2 ? Configs::Character::CharacterSex::女 : look->Sex;
  if (auto made = ResourcesLoader::LoadLittleGameCharacter(sex)) {
    clay::Object* chef = Utility::InstantiateGO(made.get(), &GetTransform(), true, true);
    CharacterControl = chef ? chef->GetComponent<LittleGameCharacterControl>() : nullptr;
  }
  if (CharacterControl) {
    CharacterControl->Init(look, false, LittleGameLevel::一阶);
    CharacterControl->InitToolData(Pantrovia::LittleGameType::接水果);
  }
  if (_mainCamera) _planeNormal = _mainCamera->GetTransform().Forward();
  _idleTime = kStun;
  SetCanDrag(true);
}

void JieShuiGuoCharacterControl::SetCanDrag(bool isCanDrag) {
  _isCanDrag = isCanDrag;
  if (Manager) Manager->SetIsHit(!isCanDrag);
}

glm::vec2 JieShuiGuoCharacterControl::ClampToPlay(glm::vec2 pointer) const {
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  int player = Manager ? Manager->PlayerCode : 0;
  float left = player == 2 ? w / 2 : 0, right = player == 1 ? w / 2 : w;
  return {std::clamp(pointer.x, left + Edge, right - Edge), std::clamp(pointer.y, Edge, h - Edge)};
}

void JieShuiGuoCharacterControl::OnBeginDrag(clay::PointerEventData&) {
  if (!_isCanDrag) return;
  _isDraging = true;
  if (CharacterControl) CharacterControl->PlayRun();
  if (_dragGuidEndCallback) {
    auto callback = std::move(_dragGuidEndCallback);
    _dragGuidEndCallback = nullptr;
    callback();
  }
}

void JieShuiGuoCharacterControl::OnDrag(clay::PointerEventData& e) {
  if (!_isCanDrag || !_isDraging || !_mainCamera || !_moveTrans) return;
  auto ray = _mainCamera->ScreenPointToRay(ClampToPlay(e.position));
  float facing = glm::dot(ray.direction, _planeNormal);
  if (std::abs(facing) < 1e-5f) return;
  float distance = glm::dot(_oriPos - ray.origin, _planeNormal) / facing;
  glm::vec3 hit = ray.origin + ray.direction * distance;
  float x = hit.x + DragOffset.x;
  float was = _moveTrans->Position().x;
  // The camera faces the chef: the screen's right is the world's -x, whichever way a half is turned.
  if (CharacterControl && x != was) {
    if (x < was)
      CharacterControl->SetRightRun();
    else
      CharacterControl->SetLeftRun();
  }
  _moveTrans->SetPosition({x, _oriPos.y, _oriPos.z});
}

void JieShuiGuoCharacterControl::OnEndDrag(clay::PointerEventData&) {
  _isDraging = false;
  if (CharacterControl) CharacterControl->StopRun();
}

void JieShuiGuoCharacterControl::SetHit() {
  _isDraging = false;
  SetCanDrag(false);
  if (_currentIdleRoutine) StopCoroutine(_currentIdleRoutine);
  if (CharacterControl) {
    CharacterControl->PlayHit();
    CharacterControl->StopRun();
    CharacterControl->ShowShakeEffect();
  }
  _currentIdleRoutine = StartCoroutine(Recover(), "Recover");
}

clay::Routine JieShuiGuoCharacterControl::Recover() {
  co_await clay::Seconds(_idleTime);
  if (CharacterControl) CharacterControl->StopShakeEffect();
  SetCanDrag(true);
}

void JieShuiGuoCharacterControl::Stop() {
  for (auto& c : BoxCollidets)
    if (c) c->SetEnabled(false);
  _isDraging = false;
  SetCanDrag(false);
  if (_currentIdleRoutine) StopCoroutine(_currentIdleRoutine);
  if (CharacterControl) {
    CharacterControl->StopRun();
    CharacterControl->StopShakeEffect();
  }
}

}  // namespace Pantrovia::LittleGame::JieShuiGuo
