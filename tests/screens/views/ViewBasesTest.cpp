#include "ScreensFixture.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/Transition.h"
#include "screens/leaderboard/LeaderboardPopup.h"
#include "screens/views/GlobalEventHandlers.h"
#include "screens/views/MessageBox.h"
#include "screens/views/Page.h"
#include "ui/core/Button.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"

using Tarnwick::UI::BaseMessageBox;
using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Button;
using Tarnwick::UI::Page;
using Tarnwick::UI::Recycler;

namespace {

class TestPage : public Page {};
class TestBox : public Tarnwick::UI::MessageBox {};

class ViewBasesTest : public screens_test::ScreensTest {
 protected:
  template <typename T>
  T* Make(const std::string& name, float z) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({1000, 1000, z});
    auto* view = go->AddComponent<T>();
    go->SetActive(false);
    return view;
  }
  // Effect sources sounding now.
  int SfxPlaying() {
    int n = 0;
    for (auto& source : MusicManager::Instance()->SFXSources) n += source && source->isPlaying();
    return n;
  }
};

TEST_F(ViewBasesTest, TheLoadHooksFillTheTablesBeforeTheFirstScene) {
  // Each popup under "UI/Popup/" and its exact type name.
  ASSERT_EQ(BasePopup::TypePath.size(), 2u);
  EXPECT_EQ(BasePopup::TypePath[0].first, Tarnwick::UI::Type::Of<LanguagePopup>());
  EXPECT_EQ(BasePopup::TypePath[0].second, "UI/Popup/LanguagePopup");
  EXPECT_EQ(BasePopup::TypePath[1].first, Tarnwick::UI::Type::Of<Leaderboard::LeaderboardPopup>());
  EXPECT_EQ(BasePopup::TypePath[1].second, "UI/Popup/LeaderboardPopup");
  EXPECT_EQ(BasePage::LoadingPagePath, "UI/Page/LoadingPage");
  EXPECT_EQ(BasePage::MainPagePath, "UI/Page/MainPage");
  EXPECT_TRUE(BasePage::TypePath.empty());
  EXPECT_TRUE(BaseMessageBox::TypePath.empty());
}

TEST_F(ViewBasesTest, AMessageBoxAppearsAndGoesAtOnceKeepingItsDepth) {
  auto* box = Make<TestBox>("Box", -30);
  BaseMessageBox::Registration(box);
  BaseMessageBox::Open<TestBox>(Tarnwick::UI::MakeViewParam());
  EXPECT_EQ(box->transform()->position(), engine::Vector3(0, 0, -30));
  EXPECT_EQ(box->State, ViewState::Open);
  BaseMessageBox::CloseLast();
  EXPECT_EQ(box->transform()->position(), engine::Vector3(1000, 1000, -30));
  EXPECT_EQ(box->State, ViewState::Close);
}

TEST_F(ViewBasesTest, APageChangeWipesACoverAcrossAndGivesItBack) {
  // A cover already in the pool, as the start-up pre-filling leaves it.
  Recycler::Release(engine::GameObject::Create("Cover")->AddComponent<Transition>());
  auto* first = Make<TestPage>("First", 2);
  BasePage::Registration(first);

  BasePage::Open<TestPage>();
  Transition* fade = Page::ScreenFade.Get();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->transform()->parent(), first->transform());
  EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 0, 2));
  EXPECT_EQ(fade->transform()->position(), engine::Vector3(0, 0, -20));
  Seconds(0.3f);
  EXPECT_GT(fade->transform()->position().x, 1);
  EXPECT_LT(fade->transform()->position().x, 54);
  Seconds(0.4f);
  EXPECT_EQ(Page::ScreenFade.Get(), nullptr);
  EXPECT_FALSE(fade->gameObject()->activeSelf());  // back in the pool
  EXPECT_TRUE(BasePage::IsOpened<TestPage>());

  BasePage::CloseLast();
  ASSERT_EQ(Page::ScreenFade.Get(), fade);  // the same cover, borrowed again
  EXPECT_EQ(fade->transform()->position(), engine::Vector3(-55, 0, -20));
  EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 0, 2));
  Seconds(0.7f);
  EXPECT_EQ(first->transform()->position(), engine::Vector3(1000, 1000, 2));
  EXPECT_EQ(Page::ScreenFade.Get(), nullptr);
  EXPECT_FALSE(BasePage::IsOpened<TestPage>());
}

TEST_F(ViewBasesTest, WithoutACoverInThePoolAPageStillOpensAndCloses) {
  auto* page = Make<TestPage>("Page", 0);
  BasePage::Registration(page);
  BasePage::Open<TestPage>();
  EXPECT_TRUE(BasePage::IsOpened<TestPage>());
  EXPECT_TRUE(log.Has("[Page] No screen cover in the pool for Page"));
  BasePage::CloseLast();
  EXPECT_EQ(page->transform()->position().x, 1000);
}

TEST_F(ViewBasesTest, EveryButtonClickPlaysThePositiveClickOnce) {
  auto* button = engine::GameObject::Create("Plain")->AddComponent<Button>();
  ASSERT_EQ(SfxPlaying(), 0);
  button->OnClick(Tarnwick::UI::InputTouch());
  EXPECT_EQ(SfxPlaying(), 1);

  // Wiring it again (a second start in one process) adds no second sound.
  MusicManager::StopAllSFX();
  Tarnwick::UI::GlobalEventHandlers::Initialize();
  button->OnClick(Tarnwick::UI::InputTouch());
  EXPECT_EQ(SfxPlaying(), 1);
}

}  // namespace
