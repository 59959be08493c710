#include "app/mainwindow_fixture.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qv::test {
namespace {

using toolkit::U;

constexpr int SpherePageIndex = 13;
constexpr int AluminiumItem = 14; // 2.71

class SpherePageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SwitchTab(strip(), SpherePageIndex);
    }
    toolkit::PageStrip* strip() const { return find<toolkit::PageStrip>("主选择夹"); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    void hollow() { Click(find<QRadioButton>("空心球")); }
    void solid() { Click(find<QRadioButton>("实心球")); }
    std::vector<QString> shown() const {
        std::vector<QString> out;
        for (const char* name : {"球直径", "空心球厚", "型材规格球", "球体积", "球重量"})
            out.push_back(text(name));
        return out;
    }
    std::vector<QString> expected(std::initializer_list<const char*> texts) const {
        std::vector<QString> out;
        for (const char* t : texts)
            out.push_back(U(t));
        return out;
    }
    QString drawing() const { return find<toolkit::Picture>("球")->resource(); }
};

TEST_F(SpherePageTest, SolidBallFromItsDiameter) {
    EXPECT_EQ(window->focusWidget(), box("球直径"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    EXPECT_TRUE(find<QRadioButton>("实心球")->isChecked());
    EXPECT_FALSE(box("空心球厚")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("空心球厚")));
    EXPECT_EQ(find<QGroupBox>("球体组")->title(), U("实心球重量计算"));
    EXPECT_EQ(find<QLabel>("球规格")->text(), U("实心球规格："));
    EXPECT_EQ(drawing(), QStringLiteral(":/drawings/sphere-solid.svg"));

    TypeText(window, "球直径", U("100"));
    EXPECT_EQ(shown(), expected({"100", "", "球100", "523.599", "4.11"}));
    EXPECT_FALSE(box("空心球厚")->isEnabled()) << "a diameter enables the wall only in the hollow mode";
}

TEST_F(SpherePageTest, HollowBalls) {
    hollow();
    EXPECT_EQ(find<QGroupBox>("球体组")->title(), U("空心球重量计算"));
    EXPECT_EQ(find<QLabel>("球规格")->text(), U("空心球规格："));
    EXPECT_EQ(drawing(), QStringLiteral(":/drawings/sphere-hollow.svg"));
    EXPECT_EQ(window->focusWidget(), box("球直径"));
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("空心球厚")));
    EXPECT_FALSE(box("空心球厚")->isEnabled()) << "disabled until a diameter is typed";

    struct Case {
        const char* d;
        const char* t;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {"100", "10", expected({"100", "10", "球100*10", "255.516", "2.006"})},
        {"100", "", expected({"100", "", "球100*", "0", "0"})},
        {"100", "50", expected({"100", "50", "球100*50", "523.599", "4.11"})}, // the wall equals the radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D=" << c.d << " T=" << c.t);
        hollow();
        MessageCatcher catcher;
        TypeText(window, "球直径", U(c.d));
        EXPECT_TRUE(box("空心球厚")->isEnabled());
        if (*c.t)
            TypeText(window, "空心球厚", U(c.t));
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(catcher.messages().empty());
    }
}

TEST_F(SpherePageTest, AWallWiderThanTheRadiusIsRefusedAndClearsThePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"100", "50.1"}, {"100.1", "50.05"}, // the float radius 50.0499992... lies 7.6e-7 below the wall
    };
    for (const auto& [d, t] : cases) {
        SCOPED_TRACE(testing::Message() << "D=" << d << " T=" << t);
        hollow();
        TypeText(window, "球直径", U(d));
        MessageCatcher catcher;
        TypeText(window, "空心球厚", U(t));
        ASSERT_EQ(catcher.messages().size(), 1u);
        EXPECT_EQ(catcher.messages()[0].text, U("壁厚不能大于半径！"));
        EXPECT_EQ(catcher.messages()[0].title, U("错误信息"));
        EXPECT_EQ(shown(), std::vector<QString>(5));
        EXPECT_FALSE(box("空心球厚")->isEnabled());
        EXPECT_EQ(window->focusWidget(), box("球直径"));
    }
}

TEST_F(SpherePageTest, ADiameterReducedBelowTheWallWeighsTheSolidBall) {
    hollow();
    TypeText(window, "球直径", U("100"));
    TypeText(window, "空心球厚", U("30"));
    EXPECT_EQ(text("球体积"), U("490.088"));
    MessageCatcher catcher;
    TypeText(window, "球直径", U("50"));
    EXPECT_TRUE(catcher.messages().empty()) << "the diameter is not checked";
    EXPECT_EQ(shown(), expected({"50", "30", "球50*30", "65.45", "0.514"}));

    TypeText(window, "空心球厚", U("10")); // an ordinary wall again
    EXPECT_EQ(text("球体积"), U("51.313"));

    // Cleared, the diameter disables the wall box, which keeps its text; nothing is left to weigh.
    TypeText(window, "球直径", QString());
    EXPECT_FALSE(box("空心球厚")->isEnabled());
    EXPECT_EQ(shown(), expected({"", "10", "球*10", "0", "0"}));
}

TEST_F(SpherePageTest, ModeClicksClearThePage) {
    TypeText(window, "球直径", U("100"));
    hollow();
    EXPECT_EQ(shown(), std::vector<QString>(5));
    TypeText(window, "球直径", U("100"));
    TypeText(window, "空心球厚", U("10"));
    hollow(); // the checked radio clears too
    EXPECT_EQ(shown(), std::vector<QString>(5));
    EXPECT_FALSE(box("空心球厚")->isEnabled());

    TypeText(window, "球直径", U("100"));
    TypeText(window, "空心球厚", U("10"));
    solid();
    EXPECT_EQ(shown(), std::vector<QString>(5));
    EXPECT_FALSE(box("空心球厚")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("空心球厚")));
    EXPECT_EQ(find<QGroupBox>("球体组")->title(), U("实心球重量计算"));
    EXPECT_EQ(find<QLabel>("球规格")->text(), U("实心球规格："));
    EXPECT_EQ(drawing(), QStringLiteral(":/drawings/sphere-solid.svg"));
    EXPECT_EQ(window->focusWidget(), box("球直径"));
}

TEST_F(SpherePageTest, DensityChangeReweighsTheShownVolume) {
    {
        // Nothing shown, nothing weighed.
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), AluminiumItem);
        Settle();
    }
    EXPECT_EQ(text("球重量"), QString());

    hollow();
    TypeText(window, "球直径", U("100"));
    TypeText(window, "空心球厚", U("10"));
    {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), AluminiumItem);
        Settle();
    }
    EXPECT_EQ(text("球体积"), U("255.516"));
    EXPECT_EQ(text("球重量"), U("0.692"));

    SwitchTab(strip(), 11);
    SwitchTab(strip(), SpherePageIndex);
    EXPECT_EQ(text("球重量"), U("2.006"));
}

} // namespace
} // namespace qv::test
