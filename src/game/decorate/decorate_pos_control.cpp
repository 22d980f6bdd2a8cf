#include "game/decorate/decorate_pos_control.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

bool DecoratePosItemControl::IsEmptyKind() const {
  switch (Direc) {
    case DecorationPosDir::左下空:
    case DecorationPosDir::左中空:
    case DecorationPosDir::左上空:
    case DecorationPosDir::中左空:
    case DecorationPosDir::中右空:
    case DecorationPosDir::右下空:
    case DecorationPosDir::右上空:
      return true;
    default:
      return false;
  }
}

void DecoratePosItemControl::OnSetNeighbor(DecoratePosItemControl* left, DecoratePosItemControl* right) {
  _leftItemCtrl = left;
  _rightItemCtrl = right;
}

void DecoratePosControl::InitData(bool isAscendStar, RestaurantType type) {
  _isAscendStar = isAscendStar;
  _sitPosLists.clear();
  _decorationPosLists.clear();
  _decorationItemCtrlLists.clear();
  _rightContainer.clear();
  if (SitPosALL)
    for (size_t i = 0; i < SitPosALL->GetObject().ChildCount(); ++i)
      _sitPosLists.push_back(&SitPosALL->GetObject().Child(i).GetTransform());
  if (DecorationPosALL)
    for (size_t i = 0; i < DecorationPosALL->GetObject().ChildCount(); ++i) {
      clay::Object& slot = DecorationPosALL->GetObject().Child(i);
      _decorationPosLists.push_back(&slot.GetTransform());
      _decorationItemCtrlLists.push_back(slot.GetComponent<DecoratePosItemControl>());
    }
  if (type == RestaurantType::西式) {
    _chairClothLocalPos = {-0.07f, 0.1f, 0};
    LinkWestern();
  } else if (type == RestaurantType::日式) {
    _chairClothLocalPos = {0, 0.1f, 0};
  }
}

void DecoratePosControl::LinkWestern() {
  auto& slots = _decorationItemCtrlLists;
  if (int(slots.size()) != kWesternSlotCount) {
    clay::LogError("摆件位置数量不对: the Western room needs {} ornament slots, its template has {}",
                   kWesternSlotCount, slots.size());
    return;
  }
  auto at = [&](int i) -> DecoratePosItemControl* { return i < 0 ? nullptr : slots[size_t(i)].Get(); };
  const int rows[3][2] = {{0, 13}, {14, 27}, {28, 40}};
  for (auto& row : rows)
    for (int i = row[0]; i <= row[1]; ++i) {
      auto* slot = at(i);
      if (!slot) continue;
      if (slot->GetObject().Name().find("右") != std::string::npos)
        _rightContainer.push_back(&slot->GetObject());
      slot->OnSetNeighbor(i == row[0] ? nullptr : at(i - 1), i == row[1] ? nullptr : at(i + 1));
    }
  if (at(25)) at(25)->OnSetNeighbor(at(24), at(30));
  if (at(29)) at(29)->OnSetNeighbor(at(28), at(25));
  if (at(30)) at(30)->OnSetNeighbor(at(25), at(31));
}

std::vector<clay::Transform*> DecoratePosControl::OnTakeSitPos(int count) {
  std::vector<clay::Transform*> seats;
  auto cloth = ChairCloth.empty() ? nullptr : clay::Resources::Load<clay::Object>(ChairCloth);
  for (size_t i = 0; i < _sitPosLists.size(); ++i) {
    clay::Transform* seat = _sitPosLists[i].Get();
    seats.push_back(seat);
    int from = _isAscendStar ? count - 1 : count;
    if (!_isFirstInit || int(i) < from || !cloth || !seat) continue;
    clay::Object* laid = Utility::InstantiateGO(cloth.get(), seat, _chairClothLocalPos, true, false);
    if (!laid) continue;
    laid->GetTransform().SetLocalScale(glm::vec3(0.85f));
    ChairClothMeshrenderLists.push_back(laid->AddComponent<DecorateMeshrenderControl>());
    if (_isAscendStar) {
      tempDeskCloth = laid;
      tempIndex = int32_t(i);
      _isAscendStar = false;
    }
  }
  _isFirstInit = false;
  return seats;
}

void DecoratePosControl::SetAscendStarDeskEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13029);
  if (tempDeskCloth) tempDeskCloth->SetActive(false);
  if (!DeskShowEffect || size_t(tempIndex) >= _sitPosLists.size() || !_sitPosLists[size_t(tempIndex)]) return;
  clay::Object& effect = DeskShowEffect->GetObject();
  effect.SetParent(&_sitPosLists[size_t(tempIndex)]->GetObject(), false);
  effect.GetTransform().SetLocalPosition(glm::vec3(0));
  effect.SetActive(true);
  clay::Object::Destroy(&effect, 2);
}

clay::Transform* DecoratePosControl::OtherDeskSeat() const {
  size_t seat;
  switch (tempIndex) {
    case 1:
      seat = 2;
      break;
    case 4:
      seat = 1;
      break;
    case 5:
      seat = 0;
      break;
    default:
      return nullptr;
  }
  return seat < _sitPosLists.size() ? _sitPosLists[seat].Get() : nullptr;
}

void DecoratePosControl::ShowOtherDesk() {
  if (auto* seat = OtherDeskSeat()) seat->GetObject().SetActive(true);
}
void DecoratePosControl::HideOtherDesk() {
  if (auto* seat = OtherDeskSeat()) seat->GetObject().SetActive(false);
}

void DecoratePosControl::ShowDecorationInOrder() {
  for (auto& o : _rightContainer)
    if (o) o->SetActive(true);
}
void DecoratePosControl::HideDecorationInOrder() {
  for (auto& o : _rightContainer)
    if (o) o->SetActive(false);
}

void DecoratePosControl::OnChangeAllDecorationLayer(bool isDefault) {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && slot->CurrentObject()) Utility::ChangeLayer(slot->CurrentObject(), isDefault ? 0 : 9, false);
}

DecoratePosItemControl* DecoratePosControl::GetTargetPosItemName(const std::string& name) const {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && slot->GetObject().Name() == name) return slot.Get();
  return nullptr;
}

}  // namespace Pantrovia
