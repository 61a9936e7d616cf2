/*
 * Dresses and animates a pooled character. Awake gathers the renderers and the painter, subscribes
 * to level changes and calls SetSkin, which asks the shared Links table for head and colours and
 * falls back on the template's values. SetAnimation starts one clip on the body and its layers,
 * and LateUpdate then holds the layers to the body's frame. BlackColor and RestoreColors work as a
 * pair over the renderer list, and dressing a blackened view goes through both. OnReleased undoes
 * the look before the view is used again.
 */
#include "meta/CharacterView.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace {

// The fields are members of the CharacterView base, so one table serves every view class; V
// changes just the registered class and its name.
template <typename V>
void RegisterViewClass(const char* name) {
  engine::ComponentRegistry::Register<V>(name, [](engine::FieldTable<V>& f) {
    f.Field("_animator", &CharacterView::_animator)
        .Field("_layers", &CharacterView::_layers)
        .Field("_headSprite", &CharacterView::_headSprite)
        .Field("_anchor", &CharacterView::_anchor)
        .Field("_fx", &CharacterView::_fx)
        .Field("_shadow", &CharacterView::_shadow)
        .Field("_customParts", &CharacterView::_customParts)
        .Field("AnimationType", &CharacterView::AnimationType);
  });
}

}  // namespace

void RegisterCharacterView() {
  std::vector<std::pair<std::string, CharacterType>> names;
  for (int i = 0; i < kCharacterTypeCount; ++i)
    names.emplace_back(CharacterTypeName(static_cast<CharacterType>(i)), static_cast<CharacterType>(i));
  engine::EnumRegistry::Register<CharacterType>(std::move(names));
  engine::RegisterRecord<WearColors>([](engine::FieldTable<WearColors>& f) {
    f.Field("TopWearColor", &WearColors::TopWearColor)
        .Field("TopWearShadowColor", &WearColors::TopWearShadowColor)
        .Field("TopSupWearColor", &WearColors::TopSupWearColor)
        .Field("BottomWearColor", &WearColors::BottomWearColor)
        .Field("BottomWearShadowColor", &WearColors::BottomWearShadowColor)
        .Field("BootsColor", &WearColors::BootsColor)
        .Field("BootsShadowColor", &WearColors::BootsShadowColor);
  });
  engine::ComponentRegistry::Register<CustomWearPainter>(
      "CustomWearPainter", [](engine::FieldTable<CustomWearPainter>& f) {
        f.Field("_topWear", &CustomWearPainter::_topWear)
            .Field("_topSubWear", &CustomWearPainter::_topSubWear)
            .Field("_bottomWear", &CustomWearPainter::_bottomWear)
            .Field("_boots", &CustomWearPainter::_boots)
            .Field("DefaultColors", &CustomWearPainter::DefaultColors);
      });
  RegisterViewClass<CharacterView>("CharacterView");
  RegisterViewClass<BanditkaType>("BanditkaType");
  RegisterViewClass<MusicBoyType>("MusicBoyType");
  RegisterViewClass<FoxyHairType>("FoxyHairType");
  RegisterViewClass<BlondeType>("BlondeType");
  RegisterViewClass<GeishaType>("GeishaType");
  RegisterViewClass<ArabType>("ArabType");
  RegisterViewClass<StrangerType>("StrangerType");
  RegisterViewClass<VikingType>("VikingType");
  RegisterViewClass<BanditType>("BanditType");
  RegisterViewClass<NinjaType>("NinjaType");
  RegisterViewClass<BeardedManType>("BeardedManType");
  RegisterViewClass<HeroType>("HeroType");
  RegisterViewClass<QueenType>("QueenType");
  RegisterViewClass<WoodcutterType>("WoodcutterType");
  RegisterViewClass<VampireType>("VampireType");
  RegisterViewClass<CyborgMaskType>("CyborgMaskType");
  RegisterViewClass<StudentType>("StudentType");
  RegisterViewClass<GasMaskType>("GasMaskType");
  RegisterViewClass<ClownType>("ClownType");
  RegisterViewClass<WitchType>("WitchType");
  RegisterViewClass<ElfType>("ElfType");
  RegisterViewClass<SkullType>("SkullType");
  RegisterViewClass<GeneralsType>("GeneralsType");
  RegisterViewClass<PaleoType>("PaleoType");
  RegisterViewClass<ColorsType>("ColorsType");
  RegisterViewClass<ToadType>("ToadType");
  RegisterViewClass<RedCapType>("RedCapType");
}

void CustomWearPainter::Repaint(const WearColors& colors) {
  if (auto* s = _topWear.Get()) s->SetColor(colors.TopWearColor);
  if (auto* s = _topSubWear.Get()) s->SetColor(colors.TopSupWearColor);
  if (auto* s = _bottomWear.Get()) s->SetColor(colors.BottomWearColor);
  if (auto* s = _boots.Get()) s->SetColor(colors.BootsColor);
}

// One table shared by all views and made on the first call. Dressing reads it afresh, so a link
// set later counts from the next SetSkin, but subscribeLevelChanged is read in Awake alone.
CharacterSkinLinks& CharacterView::Links() {
  static CharacterSkinLinks links;
  return links;
}

std::string CharacterView::HeadSpriteName(CharacterType type, bool premium) {
  return "Hairs/" + CharacterTypeName(type) + (premium ? "/Premium" : "");
}

std::string CharacterView::ClipPrefix() const {
  std::optional<int> kind;
  if (Links().animationType) kind = Links().animationType(Type());
  // The link's answer wins over the template's AnimationType. Just 1 selects the female library;
  // an answer of 0 gives "MusicBoy" even when the template says "Female".
  bool female = kind ? *kind == 1 : AnimationType == "Female";
  return female ? "FemaleCharacter" : "MusicBoy";
}

// Called from Awake, so a renderer added afterwards, such as one in an effect made later by
// InitFx, is not in the list that BlackColor and OnReleased walk.
void CharacterView::CollectRenderers() {
  std::vector<engine::Renderer*> found;
  gameObject()->GetComponentsInChildren<engine::Renderer>(found, true);
  Renderers.assign(found.begin(), found.end());
}

void CharacterView::Awake() {
  awake_ = true;
  CollectRenderers();
  _painter = gameObject()->GetComponent<CustomWearPainter>();
  if (Links().subscribeLevelChanged) {
    // The callback holds a handle and checks it on every call, so a level change arriving when the
    // view no longer exists does nothing.
    engine::Handle<CharacterView> self = this;
    unsubscribe_ = Links().subscribeLevelChanged(Type(), [self] {
      if (auto* v = self.Get()) v->SetSkin();
    });
  }
  // Comes last because dressing needs the painter found above, and a silhouette needs the renderer
  // list.
  SetSkin();
}

void CharacterView::OnDestroy() {
  if (unsubscribe_) unsubscribe_();
  // Emptied after use, so a second OnDestroy does not unsubscribe twice.
  unsubscribe_ = nullptr;
}

// A view without a painter gets a set of plain whites, the defaults of WearColors.
WearColors CharacterView::TemplateColors() const {
  if (auto* p = _painter.Get()) return p->DefaultColors;
  return {};
}

void CharacterView::SetSkin() {
  std::optional<bool> skin;
  if (Links().currentIsSkin) skin = Links().currentIsSkin(Type());
  std::optional<WearColors> colors;
  if (Links().currentColors) colors = Links().currentColors(Type());
  // A silhouette stays one: the new colours go under it.
  const bool wasBlack = _black;
  // The silhouette is lifted before repainting. Painting over it would leave the old colours in
  // _savedColors, and a later RestoreColors would bring those back over the new ones.
  RestoreColors();
  premium_ = skin.value_or(false);
  if (auto* head = _headSprite.Get()) head->SetSprite(HeadSpriteName(Type(), premium_));
  if (auto* p = _painter.Get()) p->Repaint(colors.value_or(TemplateColors()));
  if (wasBlack) BlackColor();
}

// Here skinColors counts just when isSkin is true. Otherwise the colours come from the
// defaultColors link, or from the template if that gives no answer; the character's current level
// is not asked.
void CharacterView::SetSkin(bool isSkin, const WearColors& skinColors) {
  const bool wasBlack = _black;
  RestoreColors();
  premium_ = isSkin;
  if (auto* head = _headSprite.Get()) head->SetSprite(HeadSpriteName(Type(), isSkin));
  if (auto* p = _painter.Get()) {
    std::optional<WearColors> defaults;
    if (Links().defaultColors) defaults = Links().defaultColors(Type());
    p->Repaint(isSkin ? skinColors : defaults.value_or(TemplateColors()));
  }
  if (wasBlack) BlackColor();
}

void CharacterView::SetAnimation(const std::string& clipName) {
  // With the male library, "JetPack" becomes "MusicBoy/JetPack". The full name is remembered even
  // when the view has no animator.
  std::string clip = ClipPrefix() + "/" + clipName;
  currentClip_ = clip;
  // Play goes on with a clip already playing, so asking every step does not restart it.
  if (auto* a = _animator.Get()) {
    a->Play(clip);
    // Resume also lifts an earlier PauseAnimation, so asking for a clip sets the view moving
    // again.
    a->Resume();
  }
  for (auto& h : _layers)
    if (auto* layer = h.Get()) {
      layer->Play(clip);
      layer->Resume();
    }
}

void CharacterView::LateUpdate() {
  // The clothes layers follow the body's animator frame for frame, whoever started it.
  auto* main = _animator.Get();
  if (!main) return;
  const engine::SpriteAnimationClip* clip = main->CurrentClip();
  if (!clip) return;
  for (auto& h : _layers) {
    auto* layer = h.Get();
    if (!layer) continue;
    const engine::SpriteAnimationClip* own = layer->CurrentClip();
    // Clips are compared by name, and a layer on another clip is switched before its frame is
    // compared. If the body is on frame 4 and the layer on 3, the next line moves the layer to 4.
    if (!own || own->name != clip->name) layer->Play(clip->name);
    if (layer->currentFrame() != main->currentFrame()) layer->SetFrame(main->currentFrame());
    // The body's pause state is copied too, so pausing or resuming a layer alone lasts until the
    // next LateUpdate.
    main->paused() ? layer->Pause() : layer->Resume();
  }
}

void CharacterView::PauseAnimation(bool pause) {
  if (auto* a = _animator.Get()) pause ? a->Pause() : a->Resume();
  for (auto& h : _layers)
    if (auto* layer = h.Get()) pause ? layer->Pause() : layer->Resume();
}

void CharacterView::SetCustomPartsVisible(bool isVisible) {
  for (auto& r : _customParts)
    if (auto* renderer = r.Get()) renderer->SetEnabled(isVisible);
}

void CharacterView::JetPack(engine::GameObject* jetPackObj, bool active) {
  // Turning the jet pack off hides the object but leaves the clip as it is, so the caller has to
  // ask for the next animation.
  if (active) SetAnimation("JetPack");
  if (jetPackObj) jetPackObj->SetActive(active);
}

void CharacterView::InitFx() {
  // The previous effect goes first, so repeated calls do not pile up effects. A view without a
  // template ends here with an empty _fxObject, on which EnableFx and DisableFx do nothing.
  if (auto* old = _fxObject.Get()) engine::Destroy(old);
  _fxObject = nullptr;
  if (!_fx) return;
  // Without an anchor the effect hangs on the view itself.
  engine::Transform* parent = _anchor ? _anchor->transform() : transform();
  engine::GameObject* fx = engine::Instantiate(*_fx, parent);
  if (!fx) return;
  fx->transform()->SetLocalPosition({0, 0, 0.5f});
  fx->transform()->SetLocalScale({1, 1, 1});
  _fxObject = fx;
}

void CharacterView::EnableFx() {
  if (auto* fx = _fxObject.Get()) fx->SetActive(true);
}

void CharacterView::DisableFx() {
  if (auto* fx = _fxObject.Get()) fx->SetActive(false);
}

void CharacterView::BlackColor() {
  // A second call must stop here, or it would save the grey as the parts' own colours and
  // RestoreColors could not bring the real ones back.
  if (_black) return;
  _black = true;
  // Sized like Renderers so that both share an index; a renderer that is gone or is no sprite
  // keeps an unused white entry.
  _savedColors.assign(Renderers.size(), engine::Color::white());
  for (size_t i = 0; i < Renderers.size(); ++i) {
    auto* sprite = dynamic_cast<engine::SpriteBase*>(Renderers[i].Get());
    if (!sprite) continue;
    _savedColors[i] = sprite->color();
    // Keeps the part's own alpha, so the shadow stays a soft shadow.
    engine::Color grey = kSilhouette;
    // A shadow with alpha 0.4 becomes 0.2, 0.2, 0.24 with alpha 0.4, where the constant alone
    // would make it opaque.
    grey.a = sprite->color().a;
    sprite->SetColor(grey);
  }
}

void CharacterView::RestoreColors() {
  if (!_black) return;
  _black = false;
  // Bounded by both lengths because Renderers is public and may have changed size since BlackColor
  // saved the colours.
  for (size_t i = 0; i < Renderers.size() && i < _savedColors.size(); ++i)
    if (auto* sprite = dynamic_cast<engine::SpriteBase*>(Renderers[i].Get()))
      sprite->SetColor(_savedColors[i]);
  _savedColors.clear();
}

void CharacterView::OnReleased() {
  // SetSkin keeps a silhouette on purpose, so without this the next user of the pooled view would
  // receive it still grey.
  RestoreColors();
  // Undoes hiding such as SetCustomPartsVisible(false) for the listed renderers. The effect is
  // destroyed below, so the next user calls InitFx to have one.
  for (auto& r : Renderers)
    if (auto* renderer = r.Get()) renderer->SetEnabled(true);
  if (auto* fx = _fxObject.Get()) engine::Destroy(fx);
  _fxObject = nullptr;
}
