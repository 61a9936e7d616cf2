/*
 * Shows message boxes one at a time, in the order they were requested. The front of the shared
 * queue is the box on screen, and it stays there until its closing animation ends. Open shows a
 * box at once when the queue is empty and otherwise only queues the request; CloseLast closes the
 * front box and then opens the one waiting behind it. A blocker is shown when such a change starts
 * and hidden when it ends. Boxes must be registered, directly or through Load, before they can be
 * opened.
 */
#include "ui/views/BaseMessageBox.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/views/Blocker.h"
#include "ui/views/LayerManager.h"
#include "ui/views/ViewScene.h"

namespace Tarnwick::UI {

using engine::Log;
using engine::Str;

std::vector<std::pair<Type, std::string>> BaseMessageBox::TypePath;
engine::Event<BaseMessageBox*> BaseMessageBox::OpenStart("BaseMessageBox.OpenStart");
engine::Event<BaseMessageBox*> BaseMessageBox::OpenComplete("BaseMessageBox.OpenComplete");
engine::Event<BaseMessageBox*> BaseMessageBox::CloseStart("BaseMessageBox.CloseStart");
engine::Event<BaseMessageBox*> BaseMessageBox::CloseComplete("BaseMessageBox.CloseComplete");

namespace {
// There is one box per type, while queue entries hold a type and its parameter, so the same box
// can wait several times with different parameters.
struct BoxQueue {
  std::map<Type, engine::Handle<BaseMessageBox>> boxes;
  std::deque<PopupContainer> queue;
};
// Created on first use, so callers do not depend on the order in which static objects are
// initialized.
BoxQueue& S() {
  static BoxQueue s;
  return s;
}

void SetActive(BaseMessageBox* box, bool active) {
  if (box) box->gameObject()->SetActive(active);
}

// A box dropped by CloseAll while it was still opening stays closed.
std::function<void()> OpenedContinuation(engine::Handle<BaseMessageBox> box, Type type,
                                         engine::Handle<Blocker> blocker) {
  return [box, type, blocker]() {
    BaseMessageBox* b = box.Get();
    // Comparing with the front type catches a box that lost its place during the opening
    // animation. The blocker is hidden in either case.
    if (b && !S().queue.empty() && S().queue.front().Type == type) b->State = ViewState::Open;
    HideBlocker(blocker);
  };
}
}  // namespace

// Gives null both for a type without an entry and for an entry whose handle no longer yields a
// box.
BaseMessageBox* BaseMessageBox::Find(const Type& type) {
  auto it = S().boxes.find(type);
  return it == S().boxes.end() ? nullptr : it->second.Get();
}

bool BaseMessageBox::IsQueueEmpty() {
  return S().queue.empty();
}
const std::deque<PopupContainer>& BaseMessageBox::Queue() {
  return S().queue;
}

bool BaseMessageBox::ContainsInQueue(const Type& type) {
  return std::any_of(S().queue.begin(), S().queue.end(),
                     [&](const PopupContainer& c) { return c.Type == type; });
}

void BaseMessageBox::StartOpenAnimation(View* previousView, const ViewParamPtr& param) {
  StartParamOpen(previousView, param);
  OpenStart.Raise(this);
}

void BaseMessageBox::CompleteAnimationOpen() {
  CompleteParamOpen();
  OpenComplete.Raise(this);
}

void BaseMessageBox::StartCloseAnimation(View* nextView) {
  StartParamClose(nextView);
  CloseStart.Raise(this);
}

void BaseMessageBox::CompleteAnimationClose() {
  CompleteParamClose([this] { CloseComplete.Raise(this); });
}

void BaseMessageBox::Open(const Type& type, ViewParamPtr viewParam) {
  auto& s = S();
  BaseMessageBox* box = Find(type);
  if (!box) {
    Log::Error(Str("[PopupStack] Can't open popup ", type.Name(), ": not registered"));
    return;
  }
  if (!s.queue.empty()) {
    // A box marked as single is not queued twice; the second request is dropped along with its
    // parameter.
    if (dynamic_cast<ISingleMessageBox*>(box) && ContainsInQueue(type)) return;
    s.queue.emplace_back(type, viewParam);
    return;
  }
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::MessageBox());
  // The entry must be queued before the animation starts, because the continuation marks the box
  // open only if its type is at the front.
  s.queue.emplace_back(type, viewParam);
  SetActive(box, true);
  box->OpenAnimationCompleted.Add(OpenedContinuation(box, type, blocker));
  box->StartOpenAnimation(nullptr, viewParam);
}

// Closes the front of the queue, which is the oldest request and the box being shown.
void BaseMessageBox::CloseLast() {
  auto& s = S();
  if (s.queue.empty()) return;
  Type head = s.queue.front().Type;
  BaseMessageBox* box = Find(head);
  if (!box) {
    Log::Info(Str("Unregistered popup id ", head.FullName()));
    return;
  }
  // State becomes Close before the animation starts, so a repeated request during the animation
  // stops here and does not remove a second entry.
  if (box->State == ViewState::Close) {
    Log::Info(Str("Popup ", head.FullName(), " already closed"));
    return;
  }
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::MessageBox());
  box->State = ViewState::Close;
  engine::Handle<BaseMessageBox> closedHandle(box);
  if (s.queue.size() == 1) {
    box->CloseAnimationComplete.Add([closedHandle, blocker]() {
      if (!S().queue.empty()) S().queue.pop_front();
      HideBlocker(blocker);
      SetActive(closedHandle.Get(), false);
    });
    box->StartCloseAnimation(nullptr);
    return;
  }
  box->CloseAnimationComplete.Add([closedHandle, blocker]() {
    // Calling pop_front on an empty deque is undefined, hence the check.
    if (!S().queue.empty()) S().queue.pop_front();
    BaseMessageBox* closed = closedHandle.Get();
    SetActive(closed, false);
    if (S().queue.empty()) {
      HideBlocker(blocker);
      return;
    }
    // Copied out of the queue, because show may run later, when the front entry could have changed
    // or gone.
    PopupContainer next = S().queue.front();
    engine::Handle<BaseMessageBox> nextHandle(Find(next.Type));
    // With A and B queued, closing A removes its entry, then B opens with A as its previous view.
    // The blocker from A's closing is passed on and hidden only when B has opened.
    auto show = [next, nextHandle, closedHandle, blocker]() {
      BaseMessageBox* shown = nextHandle.Get();
      if (!shown) {
        HideBlocker(blocker);
        return;
      }
      SetActive(shown, true);
      shown->OpenAnimationCompleted.Add(OpenedContinuation(shown, next.Type, blocker));
      shown->StartOpenAnimation(closedHandle.Get(), next.Param);
    };
    // The same box queued twice: its second showing waits until the first has closed.
    if (closed && closed == nextHandle.Get())
      closed->AfterClose(show);
    else
      show();
  });
  box->StartCloseAnimation(box);
}

// Only the front box is animated; the waiting entries are dropped when its animation ends. With
// nothing queued, or no box found for the front entry, complete runs at once.
void BaseMessageBox::CloseAll(std::function<void()> complete) {
  auto& s = S();
  if (s.queue.empty()) {
    if (complete) complete();
    return;
  }
  BaseMessageBox* box = Find(s.queue.front().Type);
  auto done = [complete]() {
    S().queue.clear();
    if (complete) complete();
  };
  if (!box) {
    done();
    return;
  }
  box->State = ViewState::Close;
  box->CloseAnimationComplete.Add(done);
  box->StartCloseAnimation(nullptr);
}

void BaseMessageBox::Registration(BaseMessageBox* box) {
  if (!box) return;
  Type type = Type::Of(*box);
  // OnRegistered runs only the first time a type id is seen. A later box can still replace an
  // entry whose handle has gone empty, but without that call.
  if (View::Registered().insert(type.Id()).second) box->OnRegistered();
  if (Find(type)) {
    Log::Error(Str("[MessageBox] Message with type ", type.Name(), " already registered"));
    return;
  }
  S().boxes[type] = box;
}

// The type is taken by value because the coroutine still needs it after suspending. On failure it
// ends without calling complete.
engine::Routine BaseMessageBox::Load(Type type, std::function<void()> complete) {
  auto entry = std::find_if(TypePath.begin(), TypePath.end(), [&](const auto& e) { return e.first == type; });
  if (entry == TypePath.end()) {
    Log::Error(Str("[MessageBox] MessageBox with type ", type.FullName(), " is missing"));
    co_return;
  }
  // Copied because the iterator into TypePath may no longer be valid after the wait.
  std::string path = entry->second;
  engine::Handle<engine::GameObject> loaded;
  co_await View::LoadIntoScene(path, SceneName, Str("Can't load MessageBox - ", type.FullName()), &loaded);
  engine::GameObject* object = loaded.Get();
  if (!object) co_return;
  BaseMessageBox* box = object->GetComponent<BaseMessageBox>();
  if (!box) {
    Log::Error("Missing Page component");
    co_return;
  }
  box->OnCreate();
  Registration(box);
  object->SetActive(false);
  if (complete) complete();
}

engine::Routine BaseMessageBox::LoadAll(std::function<void()> complete) {
  // The types are copied first, so a change to TypePath during a wait cannot break the loop. Boxes
  // load one after another, and one that fails to load does not keep the rest from loading or
  // complete from being called.
  std::vector<Type> types;
  for (auto& entry : TypePath) types.push_back(entry.first);
  for (const Type& type : types) co_await Load(type, nullptr);
  if (complete) complete();
}

}  // namespace Tarnwick::UI
