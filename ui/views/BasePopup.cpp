/*
 * Drives popups through a shared stack of types and a queue of waiting requests. Open and Close
 * start an animation and leave the rest, such as hiding the old popup, showing the next or taking
 * a request from the queue, to continuations that run when it ends. Other calls can change the
 * stack in between, so the continuations compare its top with the type they were made for. A
 * blocker covers the whole change, and each way out of a continuation chain has to hide it. Popups
 * must be loaded before Open can find them.
 */
#include "ui/views/BasePopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/views/Blocker.h"
#include "ui/views/LayerManager.h"
#include "ui/views/ViewScene.h"

namespace Tarnwick::UI {

using engine::Log;
using engine::Str;

std::vector<std::pair<Type, std::string>> BasePopup::TypePath;
engine::Event<BasePopup*> BasePopup::OpenStart("BasePopup.OpenStart");
engine::Event<BasePopup*> BasePopup::OpenComplete("BasePopup.OpenComplete");
engine::Event<BasePopup*> BasePopup::CloseStart("BasePopup.CloseStart");
engine::Event<BasePopup*> BasePopup::CloseComplete("BasePopup.CloseComplete");
engine::Event<> BasePopup::AllClosed("BasePopup.AllClosed");

namespace {
// The last entry of stack is the popup on top. The queue gives up one entry each time the last
// stacked popup closes: with A closing and B, C waiting, B opens after A, and C after B has
// closed.
struct PopupStack {
  std::map<Type, engine::Handle<BasePopup>> popups;
  std::vector<Type> stack;
  std::deque<PopupContainer> queue;
};
PopupStack& S() {
  static PopupStack s;
  return s;
}

// Null is accepted, so the result of a handle can be passed on directly.
void SetActive(BasePopup* popup, bool active) {
  if (popup) popup->gameObject()->SetActive(active);
}

// Takes the closed popup's entry off the top; false when it is no longer there.
bool PopIfTop(const Type& type) {
  if (S().stack.empty() || !(S().stack.back() == type)) return false;
  S().stack.pop_back();
  return true;
}

// The open continuation. A popup taken off the stack by CloseAll while it was still
// animating open must not come back as Open once that animation ends.
std::function<void()> OpenedContinuation(engine::Handle<BasePopup> popup, Type type,
                                         engine::Handle<Blocker> blocker) {
  return [popup, type, blocker]() {
    BasePopup* p = popup.Get();
    // State turns to Open here, at the end of the opening, and not when it starts. Until then
    // Close refuses the popup and Open queues behind it.
    if (p && !S().stack.empty() && S().stack.back() == type) p->State = ViewState::Open;
    HideBlocker(blocker);
  };
}
}  // namespace

BasePopup* BasePopup::Find(const Type& type) {
  auto it = S().popups.find(type);
  return it == S().popups.end() ? nullptr : it->second.Get();
}

bool BasePopup::IsStackEmpty() {
  return S().stack.empty();
}
const std::vector<Type>& BasePopup::Stack() {
  return S().stack;
}
const std::deque<PopupContainer>& BasePopup::Queue() {
  return S().queue;
}

void BasePopup::Awake() {
  // A second Awake would add another listener, and one click would then call BackPressed twice.
  if (_closeButtonBound) return;
  _closeButtonBound = true;
  if (Button* button = CloseButton.Get()) {
    // A handle rather than this, because a click may arrive after the popup has gone.
    engine::Handle<BasePopup> self(this);
    button->Click.Add([self]() {
      if (BasePopup* p = self.Get()) p->BackPressed();
    });
  }
}

// --- the view steps --------------------------------------------------------------

void BasePopup::StartOpenAnimation(View* previousView, const ViewParamPtr& param) {
  StartParamOpen(previousView, param);
  OpenStart.Raise(this);
}

void BasePopup::CompleteAnimationOpen() {
  CompleteParamOpen();
  OpenComplete.Raise(this);
}

void BasePopup::StartCloseAnimation(View* nextView) {
  // Tells a close that is running from a popup merely marked Close, for instance one still
  // opening; CloseAll depends on the difference.
  _closing = true;
  StartParamClose(nextView);
  CloseStart.Raise(this);
}

void BasePopup::CompleteAnimationClose() {
  // Cleared first, so that a CloseAll made from within the step below starts a new close instead
  // of waiting for this one.
  _closing = false;
  CompleteParamClose([this] { CloseComplete.Raise(this); });
}

// --- opening and closing ---------------------------------------------------------

void BasePopup::OpenOnTop(BasePopup* popup, const Type& type, const ViewParamPtr& viewParam) {
  // popup must not be null, and type must already be on the stack: the continuation marks the
  // popup Open only if its type is on top.
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::Popup());
  SetActive(popup, true);
  popup->OpenAnimationCompleted.Add(OpenedContinuation(popup, type, blocker));
  popup->StartOpenAnimation(nullptr, viewParam);
}

void BasePopup::Open(const Type& type, ViewParamPtr viewParam, bool closeLast) {
  auto& s = S();
  BasePopup* popup = Find(type);
  if (!popup) {
    Log::Error(Str("[PopupStack] Can't open popup ", type.Name(), ": not registered"));
    return;
  }
  BasePopup* top = s.stack.empty() ? nullptr : Find(s.stack.back());
  if (!top) {
    s.stack.push_back(type);
    OpenOnTop(popup, type, viewParam);
    return;
  }
  // The request waits until the stack has run down to its last popup and that one has closed.
  // closeLast is not kept with it; the queued popup is later opened with false.
  if (top->State == ViewState::Close) {
    s.queue.emplace_back(type, viewParam);
    Log::Info(Str("Skip opening popup with type ", type.FullName()));
    return;
  }
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::Popup());
  // With A, B stacked, opening C gives A, C when closeLast is set and A, B, C when it is not. In
  // the second case B is hidden but keeps its entry, and returns when C closes.
  if (closeLast) s.stack.pop_back();
  s.stack.push_back(type);
  top->State = ViewState::Close;
  engine::Handle<BasePopup> closedHandle(top), openHandle(popup);
  top->CloseAnimationComplete.Add([closedHandle, openHandle, type, viewParam, blocker]() {
    BasePopup* closed = closedHandle.Get();
    // The old popup is switched off before the next is switched on; when both are the same object,
    // this order leaves it active.
    SetActive(closed, false);
    auto reopen = [openHandle, type, viewParam, blocker]() {
      BasePopup* opened = openHandle.Get();
      if (!opened) {
        HideBlocker(blocker);
        return;
      }
      SetActive(opened, true);
      opened->OpenAnimationCompleted.Add(OpenedContinuation(opened, type, blocker));
      opened->StartOpenAnimation(nullptr, viewParam);
    };
    // Opening a type over itself, which makes the stack A, A, closes and reopens one object. Its
    // reopening is handed to AfterClose rather than started inside its own close continuation.
    if (closed && closed == openHandle.Get())
      closed->AfterClose(reopen);
    else
      reopen();
  });
  top->StartCloseAnimation(popup);
}

void BasePopup::CloseLast() {
  if (S().stack.empty()) {
    Log::Info("[PopupStack] Stack is empty.");
    return;
  }
  Close(S().stack.back());
}

void BasePopup::Close(const Type& type) {
  auto& s = S();
  BasePopup* popup = Find(type);
  if (!popup) {
    Log::Error(Str("[PopupStack] Unregistered Popup with type - ", type.FullName(), "."));
    return;
  }
  // Opening over a popup marks the covered one Close, so a request to close a covered popup stops
  // here and does not take down the one above it.
  if (popup->State == ViewState::Close) {
    Log::Warning(Str("[PopupStack] Popup with type - ", type.FullName(), " already closed."));
    return;
  }
  if (s.stack.empty()) {
    Log::Info("[PopupStack] Stack is empty.");
    return;
  }
  if (!popup->CanClose) return;
  BasePopup* top = Find(s.stack.back());
  if (!top) return;
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::Popup());
  engine::Handle<BasePopup> topHandle(top), previousHandle(popup);
  // Marked before the animation starts, so a second Close is refused and an Open is queued while
  // it runs.
  top->State = ViewState::Close;
  // Copied, because the stack may have changed by the time the continuation needs it.
  const Type topType = s.stack.back();
  if (s.stack.size() == 1) {
    top->CloseAnimationComplete.Add([topHandle, topType, blocker]() {
      HideBlocker(blocker);
      BasePopup* closed = topHandle.Get();
      SetActive(closed, false);
      // CloseAll may have emptied the stack (and another popup may be on it since) while
      // this close ran: only this close's own entry goes, and the queue stays as CloseAll left it.
      if (!PopIfTop(topType)) return;
      if (S().queue.empty()) return;
      PopupContainer next = S().queue.front();
      S().queue.pop_front();
      // The closed popup's entry must be gone by now: Open would otherwise find it on top, still
      // marked Close, and put the request back in the queue.
      auto drain = [next]() { Open(next.Type, next.Param, false); };
      if (closed && Find(next.Type) == closed)
        closed->AfterClose(drain);
      else
        drain();
    });
    top->StartCloseAnimation(nullptr);
    return;
  }
  // Others remain below, so the next one down comes back: with A, B stacked, B is hidden and A
  // opens again with a null parameter. The blocker stays up until A has opened.
  top->CloseAnimationComplete.Add([topHandle, topType, previousHandle, blocker]() {
    BasePopup* closed = topHandle.Get();
    SetActive(closed, false);
    if (!PopIfTop(topType) || S().stack.empty()) {
      HideBlocker(blocker);
      return;
    }
    Type revealedType = S().stack.back();
    engine::Handle<BasePopup> revealedHandle(Find(revealedType));
    auto reveal = [revealedHandle, revealedType, previousHandle, blocker]() {
      BasePopup* revealed = revealedHandle.Get();
      if (!revealed) {
        HideBlocker(blocker);
        return;
      }
      SetActive(revealed, true);
      revealed->OpenAnimationCompleted.Add(OpenedContinuation(revealed, revealedType, blocker));
      revealed->StartOpenAnimation(previousHandle.Get(), nullptr);
    };
    if (closed && closed == revealedHandle.Get())
      closed->AfterClose(reveal);
    else
      reveal();
  });
  top->StartCloseAnimation(top);
}

// Only the top popup needs an animation, since those below are already hidden. CanClose is not
// consulted and queued requests stay queued. With an empty stack, complete runs at once and
// AllClosed is not raised.
void BasePopup::CloseAll(std::function<void()> complete) {
  auto& s = S();
  if (s.stack.empty()) {
    if (complete) complete();
    return;
  }
  Type topType = s.stack.back();
  s.stack.clear();
  BasePopup* top = Find(topType);
  auto done = [complete]() {
    AllClosed.Raise();
    if (complete) complete();
  };
  if (!top) {
    done();
    return;
  }
  // Added before the test below, so that done also runs at the end of a close that was already
  // under way.
  top->CloseAnimationComplete.Add(done);
  // A popup already closing finishes that close; starting another would end the first
  // one at once and close the popup twice.
  if (top->_closing) return;
  top->State = ViewState::Close;
  top->StartCloseAnimation(top);
}

// --- loading ---------------------------------------------------------------------

void BasePopup::Registration(BasePopup* basePopup) {
  if (!basePopup) return;
  Type type = Type::Of(*basePopup);
  if (View::Registered().insert(type.Id()).second) basePopup->OnRegistered();
  if (Find(type)) {
    Log::Error(Str("[Popup] Popup with type ", type.Name(), " already registered"));
    return;
  }
  // Also replaces an entry whose handle no longer gives a popup, since Find returned null for it.
  S().popups[type] = basePopup;
}

engine::Routine BasePopup::Load(Type type, std::function<void()> complete) {
  auto entry = std::find_if(TypePath.begin(), TypePath.end(), [&](const auto& e) { return e.first == type; });
  if (entry == TypePath.end()) {
    Log::Error(Str("[Popup] Popup with type ", type.FullName(), " is missing"));
    co_return;
  }
  // A copy survives the suspension below even if the table is reassigned meanwhile.
  std::string path = entry->second;
  engine::Handle<engine::GameObject> loaded;
  co_await View::LoadIntoScene(path, SceneName, Str("Can't load popup - ", type.FullName()), &loaded);
  engine::GameObject* object = loaded.Get();
  if (!object) co_return;
  BasePopup* popup = object->GetComponent<BasePopup>();
  if (!popup) {
    Log::Error("Missing Page component");
    co_return;
  }
  popup->OnCreate();
  Registration(popup);
  // Switched off last, after creation and registration; the popup stays hidden until Open
  // activates it. The failures above return without calling complete.
  object->SetActive(false);
  if (complete) complete();
}

engine::Routine BasePopup::LoadAll(std::function<void()> complete) {
  // Loads one popup at a time from a copy of the types; one that fails does not stop the others or
  // the final complete.
  std::vector<Type> types;
  for (auto& entry : TypePath) types.push_back(entry.first);
  for (const Type& type : types) co_await Load(type, nullptr);
  if (complete) complete();
}

}  // namespace Tarnwick::UI
