/*
 * Lets the player choose a character over a loaded level and then starts the run. OnCreate fills
 * the list and follows availability changes, and each opening selects the current character again.
 * The opening slide takes the camera away from its follow script; the closing slide gives it back
 * and starts the game, so the play button only has to close the popup. Back leads to the menu
 * instead, after a question. Callbacks that may fire late hold a handle and check it first.
 */
#include "screens/customization/ChangeCharactersPopup.h"

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/CameraMovement.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "screens/GamePage.h"
#include "screens/customization/CustomizationLinks.h"
#include "screens/messages/Dialog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Keys.h"
#include "text/catalogue/TextCatalogue.h"
#include "ui/core/Recycler.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::Localization::TextCatalogue;
using Tarnwick::UI::MakeViewParam;

void RegisterChangeCharactersPopup() {
  engine::ComponentRegistry::Register<ChangeCharactersPopup>(
      "ChangeCharactersPopup", [](engine::FieldTable<ChangeCharactersPopup>& t) {
        t.Field("_container", &ChangeCharactersPopup::_container)
            .Field("CloseButton", &ChangeCharactersPopup::CloseButton)
            .Field("_listView", &ChangeCharactersPopup::_listView)
            .Field("_playButton", &ChangeCharactersPopup::_playButton);
      });
}

// If the popup can't be opened, the progress bar and start button are shown instead, so the level
// can still be started.
void ChangeCharactersPopup::ShowOverLevel() {
  if (Tarnwick::UI::BasePopup::IsRegistered(Tarnwick::UI::Type::Of<ChangeCharactersPopup>()))
    Tarnwick::UI::PopupManager::Open<ChangeCharactersPopup>(nullptr, false);
  else
    GamePage::ChangeCharacterPopupEnable(false);
}

// Returns 0 when there is no list or the type is not in it, so SelectCharacterInGui then falls
// back to the first cell.
int ChangeCharactersPopup::GetIndexByType(CharacterType type) const {
  CharacterList* list = _listView.Get();
  if (!list) return 0;
  for (int i = 0; i < list->Count(); ++i)
    if (CharacterListElement* e = list->GetElementByIndex(i); e && e->Type == type) return i;
  return 0;
}

void ChangeCharactersPopup::AddToList(CharacterType type) {
  CharacterList* list = _listView.Get();
  if (!list) return;
  auto* cell = Tarnwick::UI::Recycler::Get<CharacterListElement>();
  // With no cell left in the pool the character is simply not listed.
  if (!cell) return;
  cell->gameObject()->SetName(CharacterTypeName(type));
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(cell->gameObject(), LayerHelper::Popup);
  cell->gameObject()->SetActive(true);
  cell->Init(type, true);
  cell->SetAnimatorEnabled(true);
  list->Add(cell);
}

void ChangeCharactersPopup::RemoveFromList(CharacterType type) {
  CharacterList* list = _listView.Get();
  if (!list) return;
  const int index = GetIndexByType(type);
  if (CharacterListElement* selected = list->GetElementByIndex(CurrentIndex());
      selected && selected->Type == type)
    list->SelectElement(0);
  // Removing an earlier cell moves the later ones down by one, so the selection steps down first.
  // With cell 2 selected, removing cell 0 selects 1, which is where the same character ends up
  // after the removal.
  if (index < CurrentIndex()) list->SelectElement(CurrentIndex() - 1);
  list->Remove(index);
}

void ChangeCharactersPopup::CharacterUnlocked(CharacterType type, bool isAvailable) {
  if (isAvailable)
    AddToList(type);
  else
    RemoveFromList(type);
}

void ChangeCharactersPopup::OnCreate() {
  engine::Handle<ChangeCharactersPopup> self(this);
  if (auto* play = _playButton.Get())
    play->Click.Add([self] {
      if (auto* p = self.Get()) p->CheckLivesAndStart();
    });
  // Cells are added in the order of the enum's values, skipping characters that are not available
  // yet.
  for (int t = 0; t < kCharacterTypeCount; ++t)
    if (CharactersManager::IsCharacterAvailable(static_cast<CharacterType>(t)))
      AddToList(static_cast<CharacterType>(t));
  // Subscribed only after the list is filled, so adding the first cells can't change the current
  // character through this handler.
  if (CharacterList* list = _listView.Get())
    _selected = list->ChangedSelectedId.Add([self](int) {
      // The reported id is ignored; the selected cell is looked up by CurrentIndex, and an index
      // without a cell changes nothing.
      ChangeCharactersPopup* p = self.Get();
      if (!p || !p->_listView) return;
      if (CharacterListElement* e = p->_listView->GetElementByIndex(p->CurrentIndex()))
        CharactersManager::SetCurrent(e->Type);
    });
  for (CharacterManager* manager : CharactersManager::CharactersData()) {
    const CharacterType type = manager->Type();
    // The event carries only the new state, so the type is captured with it. The manager is stored
    // beside the subscription because OnDestroy needs both to remove the handler.
    _availability.emplace_back(manager, manager->AvailabilityChanged.Add([self, type](bool available) {
      if (auto* p = self.Get()) p->CharacterUnlocked(type, available);
    }));
  }
}

void ChangeCharactersPopup::Start() {
  Popup::Start();
  // The list is sized once, however often Start runs.
  if (_sized) return;
  _sized = true;
  if (CharacterList* list = _listView.Get()) list->InitSize();
}

void ChangeCharactersPopup::SelectCharacterInGui() {
  CharacterList* list = _listView.Get();
  if (!list) return;
  // The current character may have changed since the last opening, so the index is worked out anew
  // each time.
  const int index = GetIndexByType(CharactersManager::Current());
  list->SelectElement(index);
  list->InitButtons(index);
}

void ChangeCharactersPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  SelectCharacterInGui();
  // During the tutorial the close button is hidden, and BackPressed refuses as well.
  if (auto* close = CloseButton.Get()) close->gameObject()->SetActive(Tutorial::IsOver());
}

void ChangeCharactersPopup::PlayAnimationOpen(Tarnwick::UI::View*) {
  // Stops a slide still under way, or two sequences would move the same content and camera.
  _slide.Kill();
  engine::Vector3 p = transform()->position();
  // The root jumps off screen and takes its content along; only the content then slides to x 0,
  // while the root stays where it is. That is why the closing slide has to reset both.
  transform()->SetPosition({kOffscreenX, 0, p.z});
  engine::Transform* content = Container();
  if (content) content->SetLocalScale({1, 1, 1});
  ::CameraMovement* follow = LevelManager::CameraMovement.Get();
  engine::Handle<ChangeCharactersPopup> self(this);
  _slide = engine::Tweens::Sequence();
  if (content)
    _slide.Append(engine::TransformTweens::DOMove(content, {0, 0, content->position().z}, kSlideTime));
  if (follow) {
    // The follow script is switched off during the popup, or it would pull the camera back against
    // the tween. The target is its own follow position plus kCameraLead.
    follow->SetEnabled(false);
    const float target = follow->CalculatePosition().x + kCameraLead;
    _slide.Join(engine::TransformTweens::DOMoveX(follow->transform(), target, kSlideTime));
  }
  // With content or camera moving, the added pause is 0. With neither, it lasts kSlideTime, so the
  // popup still takes its usual time to open.
  _slide.AppendInterval(content || follow ? 0 : kSlideTime);
  _slide.OnComplete([self] {
    if (auto* p = self.Get()) p->CompleteAnimationOpen();
  });
}

// Slides the content out and the camera back, then hands control to the level. The follow position
// is used without kCameraLead, so the camera is already in place when the script takes over again.
void ChangeCharactersPopup::PlayAnimationClose(Tarnwick::UI::View*) {
  _slide.Kill();
  engine::Transform* content = Container();
  ::CameraMovement* follow = LevelManager::CameraMovement.Get();
  engine::Handle<ChangeCharactersPopup> self(this);
  _slide = engine::Tweens::Sequence();
  if (follow)
    _slide.Append(
        engine::TransformTweens::DOMoveX(follow->transform(), follow->CalculatePosition().x, kSlideTime));
  if (content)
    _slide.Join(
        engine::TransformTweens::DOMove(content, {kOffscreenX, 0, transform()->position().z}, kSlideTime));
  _slide.AppendInterval(content || follow ? 0 : kSlideTime);
  _slide.OnComplete([self] {
    ChangeCharactersPopup* p = self.Get();
    if (!p) return;
    const engine::Vector3 at = p->transform()->position();
    // Parks the root far away and puts the content back at its local origin, ready for the next
    // opening, which sets the root's position itself.
    p->transform()->SetPosition({1000, 1000, at.z});
    if (engine::Transform* c = p->Container()) {
      c->SetLocalScale({1, 1, 1});
      c->SetLocalPosition({0, 0, c->localPosition().z});
    }
    p->CompleteAnimationClose();
    // Looked up again instead of captured, because the camera script may be gone since the slide
    // began. It is enabled before startGame, so the run begins with a following camera.
    if (::CameraMovement* f = LevelManager::CameraMovement.Get()) f->SetEnabled(true);
    // Does nothing once the level has been closed (the way back to the menu).
    CustomizationLinks::Get().startGame();
  });
}

void ChangeCharactersPopup::CheckLivesAndStart() {
  CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
  CustomizationLinks& out = CustomizationLinks::Get();
  // The offer appears only if it is wanted and lives are missing: 2 of 2 consumable lives closes
  // the popup at once, 1 of 2 goes on.
  if (!out.suggestRestoreLivesOnRestart() || lives.MaxConsumableLives() == lives.CurrentConsumableLives()) {
    // Names the base class on purpose: this class's own BackPressed would ask about returning to
    // the menu instead of closing.
    Popup::BackPressed();
    return;
  }
  if (out.subscriptionEnabled()) {
    OnRestoreLives(true);
    return;
  }
  engine::Handle<ChangeCharactersPopup> self(this);
  auto param = MakeViewParam(Dialog::MessageKey, TextCatalogue::Get(Keys::messages_restoreLives));
  // A positive answer requests a video; the lives come back only if its callback reports success.
  param->Add(Dialog::PositiveKey, Dialog::Action([self] {
               CustomizationLinks::Get().showVideo(
                   [self](bool success) {
                     if (auto* p = self.Get()) p->OnRestoreLives(success);
                   },
                   [] { CustomizationLinks::Get().showNotAvailable(); });
             }));
  // Either answer closes the dialog, then this popup, and the run starts.
  param->Closed.Add([self] {
    if (auto* p = self.Get()) p->Popup::BackPressed();
  });
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

void ChangeCharactersPopup::OnRestoreLives(bool success) {
  // The character is looked up when the answer arrives, as a video can end long after
  // CheckLivesAndStart has returned.
  if (success) CharactersManager::GetCurrentCharacterData().LivesManager().RestoreAllLives();
  AnalyticsEvents::VideoWatched("RestoreLives");
}

void ChangeCharactersPopup::BackPressed() {
  if (!Tutorial::IsOver()) return;
  engine::Handle<ChangeCharactersPopup> self(this);
  auto param = MakeViewParam(Dialog::MessageKey, TextCatalogue::Get(Keys::messages_backToMenu));
  param->Add(Dialog::PositiveKey, Dialog::Action([self] {
               // The menu opens from the callback of CloseAll, so the popups are closed before the
               // screen changes.
               Tarnwick::UI::BasePopup::CloseAll([self] {
                 if (auto* p = self.Get()) p->OpenMenu();
               });
             }));
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

void ChangeCharactersPopup::OpenMenu() {
  gameObject()->SetActive(false);
  CustomizationLinks::Get().openMenu();
}

void ChangeCharactersPopup::OnDestroy() {
  // The slide is stopped first, since its steps move transforms that are about to go.
  _slide.Kill();
  // Each handler is removed from the manager it was added to, using the pairs kept since OnCreate.
  for (auto& [manager, sub] : _availability) manager->AvailabilityChanged.Remove(sub);
  _availability.clear();
  Popup::OnDestroy();
}
