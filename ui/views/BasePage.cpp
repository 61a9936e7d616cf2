/*
 * Moves the game between pages by means of a shared stack of page types. The static calls check a
 * request, edit the stack and pass the page to show and the page to hide to StartTransition, which
 * runs the close animation first and the opening one after it. A flag stays set for that whole
 * time and makes new requests bounce off, apart from one open request that is kept while the
 * loading page comes in. Pages have to be loaded and registered before they can be opened, because
 * the stack names types and Find turns them into pages.
 */
#include "ui/views/BasePage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"
#include "ui/views/Blocker.h"
#include "ui/views/LayerManager.h"
#include "ui/views/ViewScene.h"

namespace Tarnwick::UI {

using engine::Log;
using engine::Str;

std::vector<std::pair<Type, std::string>> BasePage::TypePath;
std::string BasePage::LoadingPagePath;
std::string BasePage::MainPagePath;
engine::Event<BasePage*> BasePage::OpenStart("BasePage.OpenStart");
engine::Event<BasePage*> BasePage::OpenComplete("BasePage.OpenComplete");
engine::Event<BasePage*> BasePage::CloseStart("BasePage.CloseStart");
engine::Event<BasePage*> BasePage::CloseComplete("BasePage.CloseComplete");

namespace {
// State common to the static methods. The stack holds types rather than pages, with the last entry
// on top. The main and loading pages also have handles of their own, so they can be reached
// without knowing their concrete types.
struct PageStack {
  std::map<Type, engine::Handle<BasePage>> pages;
  std::vector<Type> stack;
  engine::Handle<BasePage> mainPage;
  engine::Handle<BasePage> loadingPage;
  bool transitionInProgress = false;
  // The loading page's opening wipe is running; its work may finish inside it.
  bool loadingPageOpening = false;
  // An open request that came during that wipe, made when the wipe ends.
  std::function<void()> pendingOpen;
};
// Built on the first call, so it is ready even if static objects in other files touch pages during
// start-up.
PageStack& S() {
  static PageStack s;
  return s;
}
}  // namespace

// --- the view steps --------------------------------------------------------------

void BasePage::StartOpenAnimation(View* previousView, const ViewParamPtr& param) {
  View::StartOpenAnimation(previousView, param);
  OpenStart.Raise(this);
}

void BasePage::CompleteAnimationOpen() {
  // Set before the View step, so whatever that step runs already sees the page as open.
  State = ViewState::Open;
  View::CompleteAnimationOpen();
  OpenComplete.Raise(this);
}

void BasePage::StartCloseAnimation(View* nextView) {
  // A page counts as closed from the start of its close animation, so IsOpened is already false
  // while the page is still leaving the screen.
  State = ViewState::Close;
  View::StartCloseAnimation(nextView);
  CloseStart.Raise(this);
}

void BasePage::CompleteAnimationClose() {
  View::CompleteAnimationClose();
  CloseComplete.Raise(this);
}

// --- queries ---------------------------------------------------------------------

BasePage* BasePage::Find(const Type& type) {
  // Null means either that the type was never registered or that its handle no longer gives a
  // page; callers treat both alike.
  auto it = S().pages.find(type);
  return it == S().pages.end() ? nullptr : it->second.Get();
}

BasePage* BasePage::TopPage() {
  return S().stack.empty() ? nullptr : Find(S().stack.back());
}
bool BasePage::IsStackEmpty() {
  return S().stack.empty();
}
const std::vector<Type>& BasePage::Stack() {
  return S().stack;
}
BasePage* BasePage::BaseMainPage() {
  return S().mainPage.Get();
}
BasePage* BasePage::BaseLoadingPage() {
  return S().loadingPage.Get();
}
bool BasePage::IsTransitionInProgress() {
  return S().transitionInProgress;
}

BasePage* BasePage::GetPage(const Type& type) {
  BasePage* page = Find(type);
  if (!page) Log::Warning(Str("[PageStack] could not find Page of type ", type.FullName()));
  return page;
}

bool BasePage::IsOpened(const Type& type) {
  // The two interface types stand for whichever page holds that role at the moment, so callers
  // need not name the concrete page.
  if (type.Id() == typeid(IMainPage)) return BaseMainPage() && BaseMainPage()->State == ViewState::Open;
  if (type.Id() == typeid(ILoadingPage))
    return BaseLoadingPage() && BaseLoadingPage()->State == ViewState::Open;
  BasePage* page = Find(type);
  return page && page->State == ViewState::Open;
}

bool BasePage::IsPageInStack(const Type& type) {
  return std::find(S().stack.begin(), S().stack.end(), type) != S().stack.end();
}

bool BasePage::IsCloseValid(BasePage* basePage) {
  // A null page passes, and so does a main page that is already closed; another page fails once
  // its State is Close.
  if (!basePage) return true;
  if (dynamic_cast<IMainPage*>(basePage) && basePage->State == ViewState::Close) return true;
  return basePage->State != ViewState::Close;
}

bool BasePage::IsOpenValid(const Type& type) {
  BasePage* page = Find(type);
  if (!page) {
    Log::Error(Str("Unregistered page with id - ", type.Name()));
    return false;
  }
  if (page->State == ViewState::Open) {
    Log::Info(Str("Page ", type.Name(), " already opened"));
    return false;
  }
  return true;
}

bool BasePage::IsCloseValid(const Type& type) {
  BasePage* page = Find(type);
  if (!page) {
    Log::Info(Str("Unregistered page with id - ", type.Name()));
    return false;
  }
  if (page->State == ViewState::Close) {
    Log::Info(Str("Page ", type.Name(), " already closed"));
    return false;
  }
  if (S().stack.empty()) {
    Log::Info("Stack is empty");
    return false;
  }
  return true;
}

// --- the stack -------------------------------------------------------------------

void BasePage::Clear() {
  // The states are reset along with the entries, because a page left marked Open would fail
  // IsOpenValid the next time it is requested.
  auto& stack = S().stack;
  while (!stack.empty()) {
    if (BasePage* page = Find(stack.back())) page->State = ViewState::Close;
    stack.pop_back();
  }
}

void BasePage::CleanUp(const Type& type) {
  auto& stack = S().stack;
  // Pops down to type and leaves it on top: with A, B, C stacked and type A, C and B go and A
  // stays. If type is not there the stack runs empty, and the popped entries go back in reverse,
  // which restores the old order.
  std::vector<Type> popped;
  while (!stack.empty() && !(stack.back() == type)) {
    popped.push_back(stack.back());
    stack.pop_back();
  }
  if (stack.empty())
    for (auto it = popped.rbegin(); it != popped.rend(); ++it) stack.push_back(*it);
}

// Either side may be null: the result is close then open, open alone, close alone, or nothing, in
// which case finish runs at once. Callers must test transitionInProgress first, because it is set
// here without a check.
void BasePage::StartTransition(BasePage* open, BasePage* close, ViewParamPtr viewParam,
                               std::function<void()> complete) {
  // A page never transitions out of and into itself.
  if (open == close) close = nullptr;
  // The continuations capture handles instead of pointers, since a page may be destroyed while an
  // animation runs.
  engine::Handle<BasePage> openHandle(open), closeHandle(close);
  if (open) open->gameObject()->SetActive(true);
  S().transitionInProgress = true;
  S().loadingPageOpening = open && open == BaseLoadingPage();
  engine::Handle<Blocker> blocker = ShowBlocker(LayerManager::Page());
  // The flags are cleared before complete and the waiting request run, because a request made from
  // either goes through Open, which would otherwise refuse it.
  auto finish = [blocker, complete]() {
    HideBlocker(blocker);
    S().transitionInProgress = false;
    S().loadingPageOpening = false;
    if (complete) complete();
    // Emptied before it is called, so a request stored again during that call is kept rather than
    // wiped.
    if (auto pending = std::exchange(S().pendingOpen, nullptr)) pending();
  };
  if (close) {
    // Each continuation is added before its animation starts, so an animation that ends at once
    // still finds it.
    close->CloseAnimationComplete.Add([openHandle, closeHandle, viewParam, finish]() {
      BasePage* opened = openHandle.Get();
      // Reached when the page has gone, and also when there was none to open, as in a restart of
      // the loading page. Without finish here the blocker would stay up and the flag would stay
      // set.
      if (!opened) {
        finish();
        return;
      }
      opened->OpenAnimationCompleted.Add([closeHandle, finish]() {
        finish();
        // The old page stays active until the new one has opened, and is then switched off unless
        // it is AlwaysActive.
        BasePage* closed = closeHandle.Get();
        if (closed && closed->ActiveBehaviour != UI::ActiveBehaviour::AlwaysActive)
          closed->gameObject()->SetActive(false);
      });
      opened->StartOpenAnimation(closeHandle.Get(), viewParam);
    });
    close->StartCloseAnimation(open);
  } else if (open) {
    open->OpenAnimationCompleted.Add([finish]() { finish(); });
    open->StartOpenAnimation(nullptr, viewParam);
  } else {
    finish();
  }
}

void BasePage::Open(const Type& type, ViewParamPtr viewParam) {
  auto& s = S();
  if (s.transitionInProgress && s.loadingPageOpening) {
    // Refusing here would leave the game on the loading page for good: the request
    // waits for the wipe to end (a later one replaces it).
    Log::Info(Str("[PageStack] Request on open ", type.Name(), " waits for the loading page to open."));
    s.pendingOpen = [type, viewParam] { Open(type, viewParam); };
    return;
  }
  if (s.transitionInProgress) {
    Log::Warning(Str("[PageStack] Request on open ", type.Name(), " rejected, transition in progress."));
    return;
  }
  BasePage* page = Find(type);
  if (!page) {
    Log::Error(Str("[PageStack] Can't open page ", type.Name(), ": not registered"));
    return;
  }
  // Read before the stack is edited below, because this is the page to close even after its own
  // entry has been removed.
  BasePage* top = TopPage();
  if (top == page) {
    Log::Warning(Str("[PageStack] Request on open ", type.FullName(), " rejected, already opened."));
    return;
  }
  // This branch returns before the code that edits the stack, so the loading page does not become
  // an entry on it.
  if (dynamic_cast<ILoadingPage*>(page)) {
    if (page->State == ViewState::Open)
      RestartLoadingPage();
    else
      OpenLoadingPageNow();
    return;
  }
  if (dynamic_cast<IMainPage*>(page)) {
    if (page->State == ViewState::Open) {
      Log::Warning("[PageStack] Request on open MainPage rejected, already opened.");
      return;
    }
    // top still points at the popped page, so that is the page to close; with nothing stacked, the
    // loading page takes that part.
    if (top)
      s.stack.pop_back();
    else
      top = BaseLoadingPage();
  }
  // An ordinary page opened straight after loading: the stack is empty, but the loading page is
  // the open one, so it closes instead of the main page.
  if (!top && BaseLoadingPage() && BaseLoadingPage()->State == ViewState::Open) {
    s.stack.push_back(type);
    StartTransition(page, BaseLoadingPage(), viewParam, nullptr);
    return;
  }
  if (!top) top = BaseMainPage();
  // A system page empties the stack, a page already in it drops those above it, and a new one goes
  // on top. With A, B, C stacked, a request for A leaves only A and closes C, while a request for
  // D gives A, B, C, D.
  if (type.IsSystemPage() || dynamic_cast<ISystemPage*>(page))
    Clear();
  else if (IsPageInStack(type))
    CleanUp(type);
  else
    s.stack.push_back(type);
  if (IsOpenValid(type)) StartTransition(page, top, viewParam, nullptr);
}

void BasePage::CloseLast() {
  if (S().stack.empty()) {
    Log::Warning("Stack is empty");
    return;
  }
  Close(S().stack.back());
}

void BasePage::Close(const Type& type) {
  auto& s = S();
  if (s.transitionInProgress) {
    Log::Info("Transition in progress");
    return;
  }
  if (type.IsMainPage()) {
    Log::Info("Main page close impossible");
    return;
  }
  if (!IsCloseValid(type)) return;
  // From here on the top entry decides, not type. With A, B stacked, B closes and A opens; with A
  // alone, A closes and the main page opens. The entry is popped first so that the new back of the
  // stack names the page to reveal.
  BasePage* closed = Find(s.stack.back());
  s.stack.pop_back();
  BasePage* revealed = s.stack.empty() ? BaseMainPage() : Find(s.stack.back());
  StartTransition(revealed, closed, nullptr, nullptr);
}

// --- the loading page ------------------------------------------------------------

void BasePage::OpenLoadingPage(ViewParamPtr param) {
  (void)param;
  OpenLoadingPageNow();
}

void BasePage::OpenLoadingPageNow() {
  if (S().transitionInProgress) {
    Log::Warning("[PageStack] Request on open LoadingPage rejected, transition in progress.");
    return;
  }
  if (!BaseLoadingPage()) {
    Log::Error("[PageStack] Can't open page LoadingPage: not registered");
    return;
  }
  if (BaseLoadingPage()->State == ViewState::Open) {
    RestartLoadingPage();
    return;
  }
  // Message boxes close first, then popups, and only then does the page change, each stage started
  // by the callback of the one before.
  BaseMessageBox::CloseAll([] {
    BasePopup::CloseAll([] {
      BasePage* close = TopPage() ? TopPage() : BaseMainPage();
      ViewParamPtr param = close ? MakeViewParam() : nullptr;
      // Tested again because the closings above can take time, and another transition may have
      // begun since the first test.
      if (S().transitionInProgress) {
        Log::Info("Transition in progress");
        return;
      }
      StartTransition(BaseLoadingPage(), close, param, nullptr);
      // Must come after TopPage was read above: with the stack emptied first, the main page would
      // be taken for the one to close.
      Clear();
    });
  });
}

void BasePage::RestartLoadingPage() {
  BaseMessageBox::CloseAll([] {
    BasePopup::CloseAll([] {
      if (S().transitionInProgress) {
        Log::Info("Transition in progress");
        return;
      }
      // The loading page is already open, so no page is passed to open. The top page closes if
      // there is one, and then OnOpenStart is called on the loading page again without an opening
      // animation.
      StartTransition(nullptr, TopPage(), nullptr, [] {
        if (BasePage* loading = BaseLoadingPage()) loading->OnOpenStart(MakeViewParam());
      });
      Clear();
    });
  });
}

// --- loading ---------------------------------------------------------------------

void BasePage::Registration(BasePage* basePage) {
  if (!basePage) return;
  auto& s = S();
  if (dynamic_cast<ILoadingPage*>(basePage)) s.loadingPage = basePage;
  if (dynamic_cast<IMainPage*>(basePage)) s.mainPage = basePage;
  Type type = Type::Of(*basePage);
  // insert reports true only for a type id not seen before, so OnRegistered is called from here
  // once per type, even when a page of that type is loaded again.
  if (View::Registered().insert(type.Id()).second) basePage->OnRegistered();
  if (Find(type)) {
    Log::Error(Str("[Page] Page with type ", type.Name(), " already registered"));
    return;
  }
  s.pages[type] = basePage;
}

engine::Routine BasePage::LoadLoadingPage() {
  // Uses its own path instead of the TypePath table, and does not switch the page off after
  // loading.
  if (BaseLoadingPage()) co_return;
  engine::Handle<engine::GameObject> loaded;
  co_await View::LoadIntoScene(LoadingPagePath, SceneName, std::string("Can't load page - LoadingPage"),
                               &loaded);
  engine::GameObject* object = loaded.Get();
  if (!object) co_return;
  BasePage* page = object->GetComponent<BasePage>();
  if (!page) {
    Log::Error("Missing Page component");
    co_return;
  }
  Registration(page);
  page->OnCreate();
}

engine::Routine BasePage::Load(Type type, std::function<void()> complete) {
  // A page that is already loaded ends the routine without a call to complete, as do the failures
  // below; complete marks a fresh, successful load.
  if ((type.IsLoadingPage() && BaseLoadingPage()) || (type.IsMainPage() && BaseMainPage()) || Find(type))
    co_return;
  auto entry = std::find_if(TypePath.begin(), TypePath.end(), [&](const auto& e) { return e.first == type; });
  if (entry == TypePath.end()) {
    Log::Error(Str("[Page] Page with type ", type.FullName(), " is missing"));
    co_return;
  }
  // Copied because TypePath may be reassigned while the load is suspended, which would leave entry
  // dangling.
  std::string path = entry->second;
  engine::Handle<engine::GameObject> loaded;
  co_await View::LoadIntoScene(path, SceneName, Str("Can't load page - ", type.FullName()), &loaded);
  engine::GameObject* object = loaded.Get();
  if (!object) co_return;
  BasePage* page = object->GetComponent<BasePage>();
  if (!page) {
    Log::Error("Missing Page component");
    co_return;
  }
  Registration(page);
  page->OnCreate();
  if (page->ActiveBehaviour == UI::ActiveBehaviour::ActiveOnShow) object->SetActive(false);
  if (complete) complete();
}

engine::Routine BasePage::LoadAll(std::function<void()> complete) {
  // The types are copied so that the loop does not walk TypePath across suspensions. They load one
  // after another in table order, and complete runs even if some of them could not be loaded.
  std::vector<Type> types;
  for (auto& entry : TypePath) types.push_back(entry.first);
  for (const Type& type : types) co_await Load(type, nullptr);
  if (complete) complete();
}

}  // namespace Tarnwick::UI
