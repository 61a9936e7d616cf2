#include "platform/debug/ImmediateGui.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "text/component/Text.h"

namespace Tarnwick::EngineDebug {

engine::Event<> ImmediateGui::Pass{"ImmediateGui.Pass"};
std::vector<GuiLabel> ImmediateGui::_pending;
std::vector<GuiLabel> ImmediateGui::_drawn;
bool ImmediateGui::_inPass = false;

namespace {
// Drawn after every other camera.
constexpr float kCameraDepth = 1000;
}  // namespace

void ImmediateGui::Label(const engine::Rect& rect, const std::string& text, const GuiStyle& style) {
  if (!_inPass) {
    static bool warned = false;
    if (!warned) engine::Log::Warning("[ImmediateGui] A label outside the pass is not drawn");
    warned = true;
    return;
  }
  _pending.push_back({rect, text, style});
}

void ImmediateGui::Awake() {
  gameObject()->SetLayer(Layer);
  auto* camObj = engine::GameObject::Create("ImmediateGuiCamera", transform());
  camObj->SetLayer(Layer);
  engine::Camera* camera = camObj->AddComponent<engine::Camera>();
  camera->depth = kCameraDepth;
  camera->cullingMask = 1 << Layer;
  camera->clearFlags = engine::CameraClearFlags::Nothing;
  camera->orthographic = true;
  _camera = camera;
  FitCamera();
}

void ImmediateGui::OnDestroy() {
  _drawn.clear();
  _pending.clear();
}

// One world unit is one screen pixel; world y is the negated screen y, so the layer's
// top-left corner is the world origin.
void ImmediateGui::FitCamera() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  camera->orthographicSize = std::max(h, 1.0f) / 2;
  camera->transform()->SetPosition({w / 2, -h / 2, -10});
}

void ImmediateGui::LateUpdate() {
  RunPass();
}

void ImmediateGui::RunPass() {
  _pending.clear();
  _inPass = true;
  Pass.Raise();
  _inPass = false;
  _drawn.swap(_pending);

  FitCamera();
  while (_texts.size() < _drawn.size()) {
    auto* obj = engine::GameObject::Create("GuiLabel", transform());
    obj->SetLayer(Layer);
    auto* text = obj->AddComponent<UI::Text>();
    text->SetLineBreaking(false);
    text->Init();  // the game's first font, as a template's text gets
    _texts.emplace_back(text);
  }
  for (size_t i = 0; i < _texts.size(); ++i) {
    UI::Text* text = _texts[i].Get();
    if (!text) continue;
    const bool used = i < _drawn.size();
    text->gameObject()->SetActive(used);
    if (used) Place(text, _drawn[i]);
  }
}

// The text keeps its font size: a box too low for it grows downward, as a label's text
// runs past a short rectangle instead of shrinking.
void ImmediateGui::Place(UI::Text* text, const GuiLabel& label) {
  const float size = static_cast<float>(std::max(label.style.fontSize, 1));
  const float width = std::max(label.rect.width, 1.0f);
  const float height = std::max(label.rect.height, size * 1.5f);
  if (text->Value() != label.text) text->SetValue(label.text);
  if (text->Scale() != size) text->SetScale(size);
  if (text->Color() != label.style.textColor) text->SetColor(label.style.textColor);
  if (text->TextAnchor() != label.style.alignment) text->SetTextAnchor(label.style.alignment);
  if (text->Boundary() != engine::Vector2{width, height}) text->SetBoundary({width, height});
  text->transform()->SetPosition({label.rect.x + width / 2, -(label.rect.y + height / 2), 0});
}

}  // namespace Tarnwick::EngineDebug
