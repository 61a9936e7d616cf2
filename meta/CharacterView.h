#pragma once
// The pooled drawing of one character: a body of clothes layers played by a sprite
// animator, a head sprite that changes with the skin, a wear painter that tints the
// clothes, an optional effect and a shadow. One view class per character; the runner,
// the carousel, the cards and the rewards all show these.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

// One colour set of a character's clothes, in the catalogue's order. The shadow colours are
// only read by the shared texture's recolouring; the painter tints with the other four.
struct WearColors {
  engine::Color TopWearColor = engine::Color::white();
  engine::Color TopWearShadowColor = engine::Color::white();
  engine::Color TopSupWearColor = engine::Color::white();
  engine::Color BottomWearColor = engine::Color::white();
  engine::Color BottomWearShadowColor = engine::Color::white();
  engine::Color BootsColor = engine::Color::white();
  engine::Color BootsShadowColor = engine::Color::white();
  bool operator==(const WearColors&) const = default;
};

// Tints the clothes sprites of a view; each may be absent.
class CustomWearPainter : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CustomWearPainter"; }
  engine::Handle<engine::SpriteBase> _topWear;
  engine::Handle<engine::SpriteBase> _topSubWear;
  engine::Handle<engine::SpriteBase> _bottomWear;
  engine::Handle<engine::SpriteBase> _boots;
  // The colours the drawing was made for; worn until the character's level says otherwise.
  WearColors DefaultColors;

  void Repaint(const WearColors& colors);
};

// What a view reads of its character's catalogue entry and upgrade level. An empty
// function, or one that answers nothing, leaves the view with its template's own values
// (the male or female body it was drawn on, no premium skin, the template's colours).
struct CharacterSkinLinks {
  // 0 for the male clip library ("MusicBoy/..."), 1 for the female one ("FemaleCharacter/...").
  std::function<std::optional<int>(CharacterType)> animationType;
  // Whether the character's current upgrade level wears the premium skin.
  std::function<std::optional<bool>(CharacterType)> currentIsSkin;
  // The colours of the current level (its skin colours at a skin level, else the defaults).
  std::function<std::optional<WearColors>(CharacterType)> currentColors;
  // The colours worn at levels without a skin.
  std::function<std::optional<WearColors>(CharacterType)> defaultColors;
  // Calls the action on every level change of the character; returns the unsubscribe.
  std::function<std::function<void()>(CharacterType, std::function<void()>)> subscribeLevelChanged;
};

class CharacterView : public Tarnwick::UI::Element,
                      public Tarnwick::UI::IReceivable,
                      public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "CharacterView"; }

  engine::Handle<engine::SpriteAnimator> _animator;
  // The other clothes layers: each plays the same clip as the animator, frame for frame.
  std::vector<engine::Handle<engine::SpriteAnimator>> _layers;
  engine::Handle<engine::SpriteBase> _headSprite;
  engine::Handle<engine::GameObject> _anchor;
  std::shared_ptr<engine::Prefab> _fx;  // the effect's template; none for most characters
  engine::Handle<engine::GameObject> _shadow;
  std::vector<engine::Handle<engine::Renderer>> _customParts;
  std::vector<engine::Handle<engine::Renderer>> Renderers;
  engine::Handle<CustomWearPainter> _painter;
  engine::Handle<engine::GameObject> _fxObject;
  // The body the template was drawn for: "Male" or "Female".
  std::string AnimationType = "Male";

  engine::SpriteAnimator* Animator() const { return _animator.Get(); }
  engine::GameObject* Shadow() const { return _shadow.Get(); }

  // The character the view draws: every view class answers its own; the base answers
  // the stored value.
  virtual CharacterType Type() const { return _type; }
  virtual void SetType(CharacterType type) { _type = type; }

  static CharacterSkinLinks& Links();
  // "Hairs/<Type>" or, for the premium skin, "Hairs/<Type>/Premium".
  static std::string HeadSpriteName(CharacterType type, bool premium);
  // "MusicBoy" for the male library, "FemaleCharacter" for the female one.
  std::string ClipPrefix() const;

  // Dresses the view in its character's current level.
  void SetSkin();
  // Dresses it as a given level would: premium head and skinColors when isSkin, else the
  // plain head and the default colours.
  void SetSkin(bool isSkin, const WearColors& skinColors);

  void SetAnimation(const std::string& clipName);
  void PauseAnimation(bool pause);
  void SetCustomPartsVisible(bool isVisible);
  // Called every physics step by the runner: plays the jet-pack clip while flying and shows
  // the jet pack only then.
  void JetPack(engine::GameObject* jetPackObj, bool active);
  void InitFx();
  void EnableFx();
  void DisableFx();
  // The locked look: every part as a flat grey silhouette. RestoreColors undoes it.
  void BlackColor();
  void RestoreColors();
  bool IsBlack() const { return _black; }

  void OnReceived() override { SetSkin(); }
  void OnReleased() override;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // The clip last asked for, as "<prefix>/<clip>" (empty before the first).
  const std::string& currentClip() const { return currentClip_; }
  // Whether the head shows the premium skin.
  bool premiumHead() const { return premium_; }

  static constexpr engine::Color kSilhouette{0.2f, 0.2f, 0.24f, 1};

 private:
  void CollectRenderers();
  WearColors TemplateColors() const;
  CharacterType _type = CharacterType::MusicBoy;
  std::string currentClip_;
  bool premium_ = false;
  bool _black = false;
  bool awake_ = false;
  std::vector<engine::Color> _savedColors;  // per renderer, while black
  std::function<void()> unsubscribe_;
};

// The view classes, one per character, each reporting its own character.
#define RR_CHARACTER_VIEW_CLASS(ClassName, TypeValue)                        \
  class ClassName : public CharacterView {                                   \
   public:                                                                   \
    const char* TypeName() const override { return #ClassName; }             \
    CharacterType Type() const override { return CharacterType::TypeValue; } \
  };
RR_CHARACTER_VIEW_CLASS(MusicBoyType, MusicBoy)
RR_CHARACTER_VIEW_CLASS(FoxyHairType, FoxyHair)
RR_CHARACTER_VIEW_CLASS(BlondeType, Blonde)
RR_CHARACTER_VIEW_CLASS(GeishaType, Geisha)
RR_CHARACTER_VIEW_CLASS(ArabType, Arab)
RR_CHARACTER_VIEW_CLASS(StrangerType, Stranger)
RR_CHARACTER_VIEW_CLASS(VikingType, Viking)
RR_CHARACTER_VIEW_CLASS(BanditType, Bandit)
RR_CHARACTER_VIEW_CLASS(NinjaType, Ninja)
RR_CHARACTER_VIEW_CLASS(BeardedManType, BeardedMan)
RR_CHARACTER_VIEW_CLASS(HeroType, Hero)
RR_CHARACTER_VIEW_CLASS(QueenType, Queen)
RR_CHARACTER_VIEW_CLASS(WoodcutterType, Woodcutter)
RR_CHARACTER_VIEW_CLASS(VampireType, Vampire)
RR_CHARACTER_VIEW_CLASS(CyborgMaskType, Cyborg)
RR_CHARACTER_VIEW_CLASS(StudentType, Student)
RR_CHARACTER_VIEW_CLASS(GasMaskType, GasMask)
RR_CHARACTER_VIEW_CLASS(ClownType, Clown)
RR_CHARACTER_VIEW_CLASS(WitchType, Witch)
RR_CHARACTER_VIEW_CLASS(ElfType, Elf)
RR_CHARACTER_VIEW_CLASS(SkullType, Skull)
RR_CHARACTER_VIEW_CLASS(GeneralsType, Generals)
RR_CHARACTER_VIEW_CLASS(PaleoType, Paleo)
RR_CHARACTER_VIEW_CLASS(ColorsType, Colors)
RR_CHARACTER_VIEW_CLASS(ToadType, Toad)
RR_CHARACTER_VIEW_CLASS(RedCapType, RedCap)
#undef RR_CHARACTER_VIEW_CLASS

// A view class that keeps the stored character; no character maps to it.
class BanditkaType : public CharacterView {
 public:
  const char* TypeName() const override { return "BanditkaType"; }
};
