#pragma once
// The character area of the main page: the carousel of all 26 characters, the count of
// available ones, the unlock hint of a locked one and the buttons for the character under
// the carousel's centre (buy for coins, buy its pack, a video for its daily chest, videos
// towards an unlock; or play and upgrade). The play and upgrade clicks belong to the main
// page; this area only shows, hides and places those two buttons.
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "meta/characters/CharacterStorage.h"
#include "screens/customization/CharacterList.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"
#include "ui/core/Element.h"

class CustomizationGUI final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "CustomizationGUI"; }
  // The template the main page nests under its own.
  static constexpr const char* kTemplatePath = "UI/Parts/CustomizationGUI";
  static constexpr float kPlayBesideUpgradeX = 4;

  engine::Handle<CharacterList> _listView;
  engine::Handle<AnimatedButton> _buyButton;
  engine::Handle<Tarnwick::UI::Button> _buyButtonPurchase;
  engine::Handle<Tarnwick::UI::Button> _playButton;
  engine::Handle<Tarnwick::UI::Button> _upgradeButton;
  engine::Handle<AnimatedButton> _videoButton;
  engine::Handle<Tarnwick::UI::Text> _buyButtonText, _buyButtonPurchaseText, _heroesIndicatorText,
      _videoButtonText;
  engine::Handle<engine::GameObject> _infoPanel;
  engine::Handle<Tarnwick::UI::Text> _infoPanelText;
  engine::Handle<engine::GameObject> _buyButtonBuyContent, _buyButtonRotateContent;
  engine::Handle<CharacterListElement> _selectableCharacter;
  float _currentPosX = 0;

  static engine::Handle<CustomizationGUI> _instance;
  static bool _isInitialized;
  static std::vector<CharacterType> _listByType;

  // Nests the area's template under the main page's node (at its origin, on its layer). When
  // the main page passes its own play and upgrade buttons, the area shows and hides those
  // instead of its own, which it removes, and leaves where they sit to the main page.
  // Null when the template does not load.
  static CustomizationGUI* Host(engine::GameObject* parent, Tarnwick::UI::Button* playButton = nullptr,
                                Tarnwick::UI::Button* upgradeButton = nullptr);

  static CharacterType Current();
  static int CurrentId();
  static CharacterType GetCharacterType(int index);
  static int GetCharacterIndex(CharacterType type);
  // Empty for kinds that have no hint.
  static std::string GetUnlockText(CharacterType type);
  static void InitProgressText();
  // Forgets the instance and the statics (tests).
  static void ResetForTests();

  void SelectCharacterInGui();
  void ShowAnimationUnlockCharacter();
  void UpdateButtons(CharacterType type);
  void InitUnlockText(CharacterType type);
  void SetupButton(CharacterType type);
  void SetupButtonPurchase(UnlockCharacterType kind, CharacterType type);
  void Buy();
  void SelectCharacter();
  void SuccessRewardVideo(bool success);
  void OnUnlockCharacterVideoWatched(bool success);
  void OnPurchaseClick();
  void ChangedLanguage();
  void ShowCharacter(int index);
  // Makes the 26 cells once; runs when the area first becomes active, or earlier when the
  // main page asks for the selection first.
  void MakeCells();
  bool CellsMade() const { return _cellsMade; }

  void Awake() override;
  void Start() override { MakeCells(); }
  void OnDestroy() override;

 private:
  void RefreshVideoText(CharacterType type);
  bool _created = false;
  bool _cellsMade = false;
  bool _placePlayButton = true;
  engine::Sequence _unlockAnimation;
  std::vector<std::function<void()>> _unsubscribe;
};
