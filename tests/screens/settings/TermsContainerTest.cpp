// The terms block from its shipped template: the price text over the two links, laid out
// from the drawn sizes of the labels and rebuilt when the language changes.
#include <string>
#include <vector>

#include "../views/ScreensFixture.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "meta/shop/PurchaseManager.h"
#include "screens/settings/TermsContainer.h"
#include "screens/settings/TextScroll.h"
#include "text/catalogue/Texts.h"

namespace {

// Instantiates the terms template and checks its texts, its links and the positions computed from
// the label sizes. ExpectLaidOut measures the labels anew on each call, so the same rules serve
// for any language. Links go to a static opener that SetUp points at a list and TearDown clears.
class TermsContainerTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/TermsScroll");
    ASSERT_NE(prefab, nullptr);
    root = engine::Instantiate(*prefab);
    ASSERT_NE(root, nullptr);
    terms = root->GetComponentInChildren<TermsContainer>(true);
    scroll = root->GetComponent<TextScroll>();
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(scroll, nullptr);
    TermsContainer::LinkOpener = [this](const std::string& link) { opened.push_back(link); };
  }
  void TearDown() override {
    TermsContainer::LinkOpener = nullptr;
    ScreensTest::TearDown();
  }
  float X(const engine::Handle<Tarnwick::UI::Button>& b) const { return b->transform()->localPosition().x; }

  // The rules the layout follows, from the labels as drawn now.
  void ExpectLaidOut() {
    const engine::Vector2 m = terms->_mainLabel->TextSize(), t = terms->_termsLabel->TextSize(),
                          p = terms->_privacyLabel->TextSize();
    EXPECT_NEAR(terms->_size.x, m.x, 1e-4f);
    // The height is the price text plus two link rows. With a text 1 high and links 0.2 high, the
    // block is 1.4 high, the text sits at 0.1 and the links at -0.6.
    EXPECT_NEAR(terms->_size.y, m.y + 2 * t.y, 1e-4f);
    EXPECT_NEAR(terms->_mainLabel->transform()->localPosition().y, t.y * 0.5f, 1e-4f);
    const engine::Vector3 at = terms->_termsButton->transform()->localPosition();
    // Half the label's width plus a margin of 0.2 left of the centre: a label 2 wide puts its
    // button at -1.2. The privacy button mirrors this with its own width.
    EXPECT_NEAR(at.x, -t.x * 0.5f - 0.2f, 1e-4f);
    EXPECT_NEAR(at.y, -(m.y + t.y) * 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, -0.4f, 1e-6f);
    EXPECT_NEAR(X(terms->_privacyButton), p.x * 0.5f + 0.2f, 1e-4f);
    // The touch area must be as wide as the drawn text, so it has to change with the language too.
    EXPECT_NEAR(terms->_termsButton->GetComponent<engine::BoxCollider>()->size.x, t.x, 1e-4f);
  }

  engine::GameObject* root = nullptr;
  TermsContainer* terms = nullptr;
  TextScroll* scroll = nullptr;
  std::vector<std::string> opened;
};

TEST_F(TermsContainerTest, ThePriceTextSitsOverTheTwoLinksThatMeetAtTheCentre) {
  EXPECT_EQ(terms->_mainLabel->Value(),
            Texts::Subscription::Info(PurchaseManager::GetPackPrice(Pack::Subscription)));
  EXPECT_EQ(terms->_termsLabel->Value(), Texts::Buttons::TermsOfService());
  EXPECT_EQ(terms->_privacyLabel->Value(), Texts::Buttons::PrivacyPolicy());
  ExpectLaidOut();
  EXPECT_LT(X(terms->_termsButton), 0);
  EXPECT_GT(X(terms->_privacyButton), 0);
}

TEST_F(TermsContainerTest, ALongerTermsTextMovesItsLinkFurtherLeftAndThePrivacyLinkStaysRight) {
  // Read before the language changes, as the comparison below needs the old position.
  const float before = X(terms->_termsButton);
  Settings::SetLanguage(engine::SystemLanguage::Russian);  // "Условия использования"
  // Makes sure the Russian text has arrived. These are byte counts, and a Cyrillic letter takes
  // two bytes in UTF-8, so the drawn width is judged by the button's position instead.
  ASSERT_GT(terms->_termsLabel->Value().size(), std::string("Terms of service").size());
  EXPECT_LT(X(terms->_termsButton), before);
  EXPECT_GT(X(terms->_privacyButton), 0);
  ExpectLaidOut();
}

TEST_F(TermsContainerTest, EachLinkOpensItsOwnPage) {
  terms->_termsButton->OnClick(Tarnwick::UI::InputTouch());
  terms->_privacyButton->OnClick(Tarnwick::UI::InputTouch());
  // One entry for each click, in click order, so swapped links or a double opening would fail.
  EXPECT_EQ(opened, (std::vector<std::string>{TermsContainer::Terms, TermsContainer::PrivacyPolicy}));
}

}  // namespace
