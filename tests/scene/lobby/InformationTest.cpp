// The information screen of the game selection with its tabs, scroll resets and links; the link-detail
// box of the legal text; the small legal panel's configuration links.

#include "LobbySceneFixture.h"
#include "SceneParts.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyView.h"
#include "shell/Information.h"
#include "shell/LoadAssetBundle.h"
#include "shell/TermsAndCondition.h"

using namespace lobbytest;

namespace {

using Urls = std::vector<std::string>;

// Clicks the buttons and links of the information screen and of the legal panel, then compares
// scales, sprites, scroll positions and the addresses handed to UrlOpener. Tabs, views and scroll
// states are packed into short strings in the fixed order terms, privacy, legality, so one
// comparison also catches a neighbour that changed by mistake. The manual clock is moved to just
// before and just after the end of a scroll reset. UrlOpener keeps a static record, which is
// cleared before and after each test.
class InformationScreen : public LobbyScene {
  protected:
    void SetUp() override {
        open("GameSelection");
        // The lobby's tab pictures come from the bundle loaded at sign-in.
        LoadAssetBundle::Inst->assetsLoadAfterBundle("login", "GameSelection");
        frames(3);
        ASSERT_TRUE(Information::Inst);
        // Cleared last, after the scene has come up, so that the record starts empty for the
        // clicks of the test.
        engine::UrlOpener::reset();
    }
    // The record is static and outlives the fixture, so addresses left here would be counted by a
    // later test.
    void TearDown() override { engine::UrlOpener::reset(); }
    Information& info() { return *Information::Inst; }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "<none>";
    }
    std::string tabs() {
        return spriteOf("Btn_TermAndCondition") + " " + spriteOf("Btn_Privacy") + " " +
               spriteOf("Btn_Legality");
    }
    // Gives one digit per view: "010" means that privacy alone is open. The casts drop fractions,
    // so a view scaled to 0.5 would read as 0.
    std::string shown() {
        return std::to_string(int(scaleOf("ScrollView_TAndC"))) +
               std::to_string(int(scaleOf("ScrollView_Privacy"))) +
               std::to_string(int(scaleOf("ScrollView_Legality")));
    }
    engine::ScrollRect& scroll(const std::string& name) {
        return NeedComponent<engine::ScrollRect>(find(name), name);
    }
    engine::RectTransform& content(const std::string& name) {
        return NeedComponent<engine::RectTransform>(find(name), name);
    }
    /// Every text scrolled down.
    void scrollAllDown() {
        // The three texts are moved together, so a reset that touched just the opened one would be
        // noticed. x and z get values other than 0 to show that they are kept.
        for (const char* c : {"Content_TAndC", "Content_Privacy", "Content_Legality"})
            content(c).setAnchoredPosition3D({5, 300, 2});
    }
    std::string scrolling() {
        std::string out;
        for (const char* v : {"ScrollView_TAndC", "ScrollView_Privacy", "ScrollView_Legality"})
            out += scroll(v).enabled() ? "1" : "0";
        return out;
    }
    // Returns the driver's refusal, empty when the link was hit, after settle has let the click
    // take effect.
    std::string clickLink(const std::string& object, const std::string& href) {
        std::string refused = facilities().driver().clickLink(object, href);
        settle();
        return refused;
    }
};

TEST_F(InformationScreen, EachTabShowsItsTextFromTheTopWithScrollingOffForHalfASecond) {
    EXPECT_EQ(tabs(), "t&c_pressed privacy_unpressed legality_unpressed") << "the scene starts on the terms";
    EXPECT_EQ(shown(), "100");
    ASSERT_EQ(click("Btn_Information"), "");
    EXPECT_EQ(scaleOf("InformationScreen"), 1);
    EXPECT_EQ(scrolling(), "111") << "\"information\" opens without a reset";

    // The scene starts on the terms, so they come last; that way each click changes the tab.
    const std::pair<const char*, const char*> cases[] = {
        {"Btn_Privacy", "t&c_unpressed privacy_pressed legality_unpressed"},
        {"Btn_Legality", "t&c_unpressed privacy_unpressed legality_pressed"},
        {"Btn_TermAndCondition", "t&c_pressed privacy_unpressed legality_unpressed"},
    };
    // Runs parallel to the cases above and is read with i, so both must keep the same order.
    const char* expectShown[] = {"010", "001", "100"};
    int i = 0;
    for (const auto& [button, sprites] : cases) {
        SCOPED_TRACE(button);
        scrollAllDown();
        ASSERT_EQ(click(button), "");
        EXPECT_EQ(tabs(), sprites);
        EXPECT_EQ(shown(), expectShown[i++]);
        for (const char* c : {"Content_TAndC", "Content_Privacy", "Content_Legality"}) {
            const engine::Vec3 at = content(c).anchoredPosition3D();
            EXPECT_EQ(at.y, 0) << c;
            EXPECT_EQ(at.x, 5) << c;
        }
        EXPECT_EQ(scrolling(), "000");
        // 0.4 s is inside the half second without scrolling; the further 0.15 s makes 0.55 s,
        // which is past it.
        runFor(0.4);
        EXPECT_EQ(scrolling(), "000");
        runFor(0.15);
        EXPECT_EQ(scrolling(), "111");
    }
    // The terms were the last tab opened, so "100" shows that an unknown name does not leave the
    // screen without a view.
    info().SetView("other");
    EXPECT_EQ(shown(), "100");
    ASSERT_EQ(click("Btn_CloseInformation"), "");
    EXPECT_EQ(scaleOf("InformationScreen"), 0);
}

TEST_F(InformationScreen, HelpOpensTheScreenWithItsTextsBackAtTheTop) {
    scrollAllDown();
    ASSERT_EQ(click("Btn_Help"), "");
    EXPECT_EQ(scaleOf("InformationScreen"), 1);
    EXPECT_EQ(content("Content_TAndC").anchoredPosition().y, 0);
    // The reset ran here, unlike the opening through "Btn_Information", which leaves scrolling on.
    EXPECT_EQ(scrolling(), "000");
    runFor(0.55);
    EXPECT_EQ(scrolling(), "111");
}

TEST_F(InformationScreen, TheWebSiteButtonsAndLinkOpenTheAddressAndNothingElse) {
    ASSERT_EQ(click("Btn_Information"), "");
    ASSERT_EQ(click("Btn_VentroWeb"), "");
    ASSERT_EQ(click("Btn_Link"), "");
    // The rich text's link opens the site only when its name is the address.
    ASSERT_EQ(clickLink("Txt_WebsiteLink", "www.zemkora.in"), "");
    // Neither a foreign address nor an unknown button name may add an entry; the three addresses
    // below come from the two buttons and the one matching link.
    info().OnClickVentroUrl("www.other.in");
    info().OnClickInformationBtns("unknown");
    EXPECT_EQ(engine::UrlOpener::opened(),
              (Urls{"http://www.zemkora.in", "http://www.zemkora.in", "http://www.zemkora.in"}));
}

TEST_F(InformationScreen, ALinkOfTheLegalTextShowsItsDetailsInTheBox) {
    ASSERT_EQ(click("Btn_Information"), "");
    // The box is inactive at first and is switched by its active flag, not by its scale as the
    // screens are.
    engine::SceneObject* box = &Need(find("HrefDetailRect"), "HrefDetailRect");
    EXPECT_FALSE(box->activeSelf());
    ASSERT_EQ(clickLink("Txt_Content_TAndC", "TDS"), "");
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(Need(find("Btn_CloseHrefDetail"), "Btn_CloseHrefDetail").activeSelf());
    EXPECT_EQ(textOf("Txt_HrefDetail"), "Tax deducted at source on net winnings above the yearly limit.");
    ASSERT_EQ(click("Btn_CloseHrefDetail"), "");
    EXPECT_FALSE(box->activeSelf());
    // A name without an entry leaves the box as it is.
    NeedComponent<engine::Text>(find("Txt_Content_TAndC"), "Txt_Content_TAndC")
        .setText(R"(<a href="GST">GST</a>)");
    // The text was replaced so that there is a "GST" link to click. The box was closed just
    // before, and its old text must survive too.
    ASSERT_EQ(clickLink("Txt_Content_TAndC", "GST"), "");
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(textOf("Txt_HrefDetail"), "Tax deducted at source on net winnings above the yearly limit.");
}

TEST_F(InformationScreen, TheLegalPanelOpensOnlyTheThreeConfigurationLinks) {
    ASSERT_TRUE(TermsAndCondition::Inst);
    VentrosConfig& config = *VentrosConfig::Inst;
    // Set after the scene has come up, so the panel must read the addresses when a link is opened
    // and not keep earlier copies.
    config.TERMS_AND_CONDITION = "https://legal.example.in/terms";
    config.PRIVACY_POLICY = "https://legal.example.in/privacy";
    config.LEGALITY = "https://legal.example.in/legality";
    TermsAndCondition& t = *TermsAndCondition::Inst;
    // The names are matched exactly and by case: "terms", "Term" and the empty name open nothing,
    // which leaves three addresses from six calls.
    for (const char* type : {"term", "privacy", "legality", "terms", "Term", ""}) t.OpenTAndCScreen(type);
    t.OnClickBtn("link");
    t.OnClickBtn("close");
    EXPECT_EQ(engine::UrlOpener::opened(),
              (Urls{"https://legal.example.in/terms", "https://legal.example.in/privacy",
                    "https://legal.example.in/legality", "http://www.zemkora.in"}));
    // Without its address the button opens nothing rather than a bare "http://".
    t.websiteAddress.clear();
    t.OnClickBtn("link");
    // Still the four addresses from before: three legal ones and the web site.
    EXPECT_EQ(engine::UrlOpener::opened().size(), 4u);
    t.DisableScroll();
    EXPECT_FALSE(scroll("Scroll View_TAndC").enabled());
    EXPECT_FALSE(scroll("Scroll View_PAndP").enabled());
    t.EnableScroll();
    EXPECT_TRUE(scroll("Scroll View_TAndC").enabled());
    EXPECT_TRUE(scroll("Scroll View_PAndP").enabled());
    // Opened by hand because OpenTAndCScreen is used here for links; closing must have a scale of
    // 1 to bring down to 0.
    lobby::SetScale(find("TAndCScreen"), 1);
    t.CloseTAndCScreen();
    EXPECT_EQ(scaleOf("TAndCScreen"), 0);
}

}  // namespace
