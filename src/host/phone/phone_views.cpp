/*
 * Builds the phone's own screens as scene objects under one root canvas and keeps a ref to each
 * that is up. Splash, toast and web view have one slot each: a new toast or web page replaces the
 * last, while a splash already up is left alone. Panels stack in a list whose end is the topmost,
 * and a button and the back key close one through the same closure. Advance must be called with
 * the passing time, or a toast stays up.
 */
#include "host/phone/phone_views.h"

#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace Pantrovia::Host {
namespace {

// The look's palette: cream, ink, white and the warm red of the buttons.
constexpr glm::vec4 kCream{1.0f, 0.94f, 0.82f, 1};
constexpr glm::vec4 kInk{0.23f, 0.13f, 0.15f, 1};
constexpr glm::vec4 kWhite{1.0f, 0.98f, 0.95f, 1};
constexpr glm::vec4 kRed{0.94f, 0.28f, 0.24f, 1};
// The ink at 55% alpha, so what lies behind a panel's shade still shows through.
constexpr glm::vec4 kDim{0.23f, 0.13f, 0.15f, 0.55f};
constexpr float kButtonSize = 110;
constexpr float kPictureButtonSize = 180;
constexpr float kSplashLogoWidth = 800;

// The game's own art where the content has it; the phone's flat colours where it has not.
std::shared_ptr<const clay::Sprite> Art(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos ||
      !clay::Resources::Exists(typeid(clay::SpriteAtlas), path.substr(0, slash)))
    return nullptr;
  return clay::LoadSprite(path);
}

clay::RectTransform* Rect(clay::Object* o, glm::vec2 size, glm::vec2 at = glm::vec2(0)) {
  auto* rt = o->GetOrAddComponent<clay::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

// With the anchors on the parent's corners a zero size delta means exactly the parent's size, so
// the object follows the canvas when that changes.
void Stretch(clay::Object* o) {
  auto* rt = o->GetOrAddComponent<clay::RectTransform>();
  rt->SetAnchorMin(glm::vec2(0));
  rt->SetAnchorMax(glm::vec2(1));
  rt->SetSizeDelta(glm::vec2(0));
  rt->SetAnchoredPosition(glm::vec2(0));
}

clay::Text* Label(clay::Object* parent, const std::string& name, const std::string& text, float size,
                  glm::vec2 box, glm::vec2 at, glm::vec4 color) {
  auto* o = clay::Object::Create(name, parent);
  Rect(o, box, at);
  auto* t = o->AddComponent<clay::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->raycastTarget = false;
  return t;
}

}  // namespace

// Made on first use, so every view can call it without an order of set-up. It outlives scene
// loads, and so do the views under it.
clay::Object* PhoneViews::Root() {
  if (_root) return _root.Get();
  clay::Object* root = clay::Object::Create("[Phone]");
  clay::Object::DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<clay::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  _root = root;
  return root;
}

clay::Object* PhoneViews::Full(const std::string& name, glm::vec4 color) {
  clay::Object* o = clay::Object::Create(name, Root());
  Stretch(o);
  auto* image = o->AddComponent<clay::Image>();
  image->color = color;  // and it takes every touch meant for the game below
  return o;
}

void PhoneViews::ShowSplash() {
  if (_splash) return;
  clay::Object* splash = Full("Splash", kCream);
  if (auto logo = Art("frontend/splash/logo")) {
    // The game's clay logo on the cream, as the title shows it.
    auto* name = clay::Object::Create("Logo", splash);
    glm::vec2 native = logo->NativeSize();
    // The width is fixed and the height keeps the picture's proportions: a 400 by 200 logo becomes
    // 800 by 400.
    Rect(name, glm::vec2(kSplashLogoWidth, kSplashLogoWidth * native.y / native.x), glm::vec2(0, 20));
    auto* image = name->AddComponent<clay::Image>();
    image->sprite = logo;
    image->raycastTarget = false;
  } else {
    auto* plate = clay::Object::Create("Plate", splash);
    Rect(plate, glm::vec2(260), glm::vec2(0, 60));
    plate->AddComponent<clay::Image>()->color = kRed;
    Label(splash, "Name", "Pantrovia", 72, glm::vec2(900, 120), glm::vec2(0, -160), kInk);
  }
  _splash = splash;
}

void PhoneViews::HideSplash() {
  if (_splash) clay::Object::Destroy(_splash.Get());
  // Cleared at once, so SplashShown is false straight away and a later ShowSplash builds a new
  // one.
  _splash = nullptr;
}

bool PhoneViews::SplashShown() const { return bool(_splash); }

void PhoneViews::WebView(const WebPage& page, int left, int top, int right, int bottom) {
  HideWebView();
  clay::Object* view = clay::Object::Create("WebView", Root());
  Stretch(view);
  auto* canvas = Root()->GetComponent<clay::Canvas>();
  // The margins come in screen pixels but offsets are in canvas units: at a scale of 2, a left
  // margin of 100 becomes 50. A missing canvas or a scale of zero counts as 1, which keeps the
  // division valid.
  float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  auto* rt = view->GetComponent<clay::RectTransform>();
  rt->SetOffsetMin(glm::vec2(float(left), float(bottom)) / scale);
  // The upper offset runs from the parent's top right corner, so insets from the right and top are
  // negative.
  rt->SetOffsetMax(-glm::vec2(float(right), float(top)) / scale);
  view->AddComponent<clay::Image>()->color = glm::vec4(1);
  view->AddComponent<clay::Mask>();
  // The page's blocks down from its top, each wrapped to the page's width, on a sheet a finger scrolls.
  clay::Object* sheet = clay::Object::Create("Page", view);
  auto* srt = sheet->AddComponent<clay::RectTransform>();
  // Pinned to the view's top edge and as wide as the view; with the pivot also at the top, the
  // sheet's height grows downwards only.
  srt->SetAnchors({0, 1}, {1, 1});
  srt->SetPivot({0.5f, 1});
  srt->SetAnchoredPosition({0, 0});
  auto* scroll = view->AddComponent<clay::ScrollRect>();
  scroll->content = srt;
  scroll->horizontal = false;
  scroll->movementType = clay::MovementType::Clamped;
  constexpr float kPad = 24;
  // Taken after the offsets are set, since they decide the view's width. A view 1000 wide leaves
  // 952 for text, with 24 free on either side.
  float width = rt->Size().x - 2 * kPad;
  float y = kPad;
  int index = 0;
  for (const auto& block : page.blocks) {
    auto* o = clay::Object::Create("Block" + std::to_string(index++), sheet);
    auto* brt = o->AddComponent<clay::RectTransform>();
    brt->SetAnchors({0.5f, 1}, {0.5f, 1});
    brt->SetPivot({0.5f, 1});
    auto* t = o->AddComponent<clay::Text>();
    t->text = block.text;
    t->fontSize = block.heading == 1 ? 40 : block.heading > 1 ? 30 : 24;
    t->color = block.heading > 0 ? kRed : kInk;
    t->alignment = block.heading == 1 ? clay::TextAnchor::UpperCenter : clay::TextAnchor::UpperLeft;
    t->raycastTarget = false;
    // The width must be in place before Measure, as the wrapping and so the height depend on it;
    // 2000 is only provisional room, replaced by the measured height.
    brt->SetSizeDelta({width, 2000});
    float h = t->Measure().y;
    brt->SetSizeDelta({width, h});
    brt->SetAnchoredPosition({0, -y});
    // The gap is smaller after a heading, which keeps it close to its text: a heading 50 high at
    // 24 puts the next block at 84.
    y += h + (block.heading > 0 ? 10 : 18);
  }
  srt->SetSizeDelta({0, y + kPad});
  _webView = view;
}

void PhoneViews::HideWebView() {
  if (_webView) clay::Object::Destroy(_webView.Get());
  _webView = nullptr;
}

bool PhoneViews::WebViewShown() const { return _webView && !_webView->DestroyPending(); }

void PhoneViews::Toast(const std::string& text) {
  if (_toast) clay::Object::Destroy(_toast.Get());
  clay::Object* toast = clay::Object::Create("Toast", Root());
  auto* rt = Rect(toast, glm::vec2(900, 90), glm::vec2(0, 90));
  // Anchored to the middle of the bottom edge, so the height of 90 given above counts up from
  // there.
  rt->SetAnchorMin(glm::vec2(0.5f, 0));
  rt->SetAnchorMax(glm::vec2(0.5f, 0));
  auto* back = toast->AddComponent<clay::Image>();
  // A rounded dark pill where the game has its counter's art, the phone's flat dim strip where not.
  if (auto pill = Art("ui/theme/counter")) {
    back->sprite = pill;
    back->type = clay::ImageType::Sliced;
  } else {
    back->color = kDim;
  }
  back->raycastTarget = false;  // a toast never takes a touch
  Label(toast, "Text", text, 34, glm::vec2(860, 80), glm::vec2(0), kWhite);
  _toast = toast;
  // Each toast starts its full time anew, whatever was left of the one before.
  _toastLeft = kToastSeconds;
}

void PhoneViews::Panel(const std::string& name, const std::string& title, const std::string& line,
                       std::vector<Choice> choices, int backChoice) {
  clay::Object* shade = Full(name, kDim);
  auto* card = clay::Object::Create("Card", shade);
  Rect(card, glm::vec2(820, 460));
  auto* cardImage = card->AddComponent<clay::Image>();
  if (auto panelArt = Art("ui/theme/panel")) {
    cardImage->sprite = panelArt;
    cardImage->type = clay::ImageType::Sliced;
  } else {
    cardImage->color = kWhite;
  }
  Label(card, "Title", title, 48, glm::vec2(760, 70), glm::vec2(0, 160), kInk);
  Label(card, "Line", line, 34, glm::vec2(760, 110), glm::vec2(0, 60), kInk);
  // Each button is as wide as its label needs (never narrower than a fingertip), or a round picture.
  std::vector<std::shared_ptr<const clay::Sprite>> pictures;
  std::vector<float> widths;
  float total = 0;
  for (auto& choice : choices) {
    pictures.push_back(Art(choice.sprite));
    float w = pictures.back() ? kPictureButtonSize
                              : std::max(kButtonSize, 36.f + 26.f * float(choice.label.size()));
    widths.push_back(w);
    total += w;
  }
  constexpr float kGap = 48;
  // The empty case is tested first because the size is unsigned and taking one from zero would
  // wrap round.
  total += kGap * float(choices.empty() ? 0 : choices.size() - 1);
  // The row is centred on the card. Widths 110 and 192 with the gap make 350, so it starts at -175
  // and the button centres fall at -120 and 79.
  float x = -total / 2;
  clay::Ref<clay::Object> panel = shade;
  std::function<void()> back;
  for (size_t i = 0; i < choices.size(); ++i) {
    auto& choice = choices[i];
    auto* o = clay::Object::Create("Choice" + choice.label, card);
    float w = widths[i];
    Rect(o, glm::vec2(w, pictures[i] ? kPictureButtonSize : kButtonSize), glm::vec2(x + w / 2, -110));
    x += w + kGap;
    auto* image = o->AddComponent<clay::Image>();
    if (pictures[i]) {
      image->sprite = pictures[i];
      image->preserveAspect = true;
    } else {
      image->color = kRed;
      Label(o, "Label", choice.label, 44, glm::vec2(w, kButtonSize), glm::vec2(0), kWhite);
    }
    // Holds its own copy of the action, since the choices are gone once Panel returns. The entry
    // leaves the list before the action runs, so the action can open another panel without this
    // one being in the way.
    auto choose = [this, panel, action = choice.action] {
      if (!panel || panel->DestroyPending()) return;  // a second tap in the same frame
      clay::Object::Destroy(panel.Get());
      std::erase_if(_panels, [&](const Shown& p) { return p.panel == panel; });
      if (action) action();
    };
    // A negative backChoice means the last button: with three choices, -1 picks index 2.
    if (int(i) == (backChoice < 0 ? int(choices.size()) - 1 : backChoice)) back = choose;
    o->AddComponent<clay::Button>()->onClick.Add(choose);
  }
  _panels.push_back({panel, back});
}

bool PhoneViews::PanelShown(const std::string& name) const {
  for (auto& p : _panels)
    if (p.panel && p.panel->Name() == name && !p.panel->DestroyPending()) return true;
  return false;
}

bool PhoneViews::AnyPanelShown() const {
  for (auto& p : _panels)
    if (p.panel && !p.panel->DestroyPending()) return true;
  return false;
}

bool PhoneViews::Back() {
  // Newest first, passing over panels already on their way out, so one press closes at most one
  // panel.
  for (auto it = _panels.rbegin(); it != _panels.rend(); ++it) {
    if (!it->panel || it->panel->DestroyPending()) continue;
    if (auto back = it->back) back();  // a copy: choosing erases the entry
    return true;
  }
  return false;
}

void PhoneViews::Advance(double unscaledDelta) {
  if (!_toast) return;
  _toastLeft -= unscaledDelta;
  if (_toastLeft <= 0) {
    clay::Object::Destroy(_toast.Get());
    _toast = nullptr;
  }
}

}  // namespace Pantrovia::Host
