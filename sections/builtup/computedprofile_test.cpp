#include "sections/builtup/computedprofile.h"

#include "sections/builtup/bar/barprofile.h"
#include "sections/builtup/box/boxprofile.h"
#include "sections/builtup/cross/crossprofile.h"
#include "sections/builtup/cz/czprofile.h"
#include "sections/builtup/recttube/recttubeprofile.h"
#include "sections/builtup/tube/tubeprofile.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

constexpr double Steel = 7.85;

struct RecomputeCase {
    const char* name;
    const ComputedProfile* profile;
    std::vector<std::string> inputs;
    double length;
    ComputedFigures expected;
};

// Spec, hidden area, area, weight per metre, weight; steel throughout.
// clang-format off
const RecomputeCase RecomputeCases[] = {
    {"Box", &BoxProfile, {"400", "300", "10", "20"}, 6, {"BOX 400*300*10*20", "19200", "192", "150.72", "904.32"}},
    {"BoxEmpty", &BoxProfile, {"", "", "", ""}, 6, {"BOX ***", "0", "0", "0", "0"}},
    {"BoxTextAsTyped", &BoxProfile, {"0400", "300", "10", "20"}, 0, {"BOX 0400*300*10*20", "19200", "192", "150.72", "0"}},
    {"BoxNotANumberIsZero", &BoxProfile, {"400", "3OO", " 10", "20"}, 1, {"BOX 400*3OO* 10*20", "0", "0", "0", "0"}},
    // h < 2t is computed as it comes out.
    {"BoxNegative", &BoxProfile, {"20", "", "10", "20"}, 1, {"BOX 20**10*20", "-400", "-4", "-3.14", "-3.14"}},
    // The area held as a float carries to the weight: 12333.28 in double gives 580.897.
    {"BoxFloatArea", &BoxProfile, {"300.1", "205.3", "11.9", "14.3"}, 6, {"BOX 300.1*205.3*11.9*14.3", "12333.28", "123.33", "96.82", "580.898"}},
    {"CrossSymmetric", &SymmetricCrossProfile, {"400", "300", "12", "20"}, 6, {"十400*300*12*20", "32496", "324.96", "255.09", "1530.562"}},
    {"CrossSymmetricEmpty", &SymmetricCrossProfile, {"", "", "", ""}, 0, {"十***", "0", "0", "0", "0"}},
    {"CrossUnequal", &UnequalCrossProfile, {"400", "300", "300", "200", "10", "8", "20", "16"}, 6, {"十400(300)*300(200)*10(8)*20(16)", "24064", "240.64", "188.9", "1133.414"}},
    {"CrossUnequalFirstShapeOnly", &UnequalCrossProfile, {"400", "", "300", "", "10", "", "20", ""}, 0, {"十400()*300()*10()*20()", "15600", "156", "122.46", "0"}},
    {"CrossUnequalEmpty", &UnequalCrossProfile, {"", "", "", "", "", "", "", ""}, 0, {"十()*()*()*()", "0", "0", "0", "0"}},
    {"CSection", &CSectionProfile, {"200", "70", "20", "3"}, 6, {"C200*70*20*3", "1104", "11.04", "8.67", "51.998"}},
    {"CSectionEmpty", &CSectionProfile, {"", "", "", ""}, 0, {"C***", "0", "0", "0", "0"}},
    {"ZSection", &ZSectionProfile, {"200", "70", "20", "3"}, 6, {"Z200*70*20*3", "1113", "11.13", "8.74", "52.422"}},
    {"ZSectionEmpty", &ZSectionProfile, {"", "", "", ""}, 0, {"Z***", "0", "0", "0", "0"}},
    // The tube keeps the double difference of two float discs.
    {"Tube", &TubeProfile, {"100", "5"}, 6, {"PIP100*5", "1492.25634765625", "14.92", "11.71", "70.285"}},
    {"TubeWallBeforeDiameter", &TubeProfile, {"", "5"}, 0, {"PIP*5", "-78.5398178100586", "-0.79", "-0.62", "0"}},
    {"TubeWithoutWall", &TubeProfile, {"100", ""}, 6, {"PIP100*", "0", "0", "0", "0"}},
    {"Bar", &BarProfile, {"20"}, 6, {"D20", "314.15927", "3.14", "2.47", "14.797"}},
    {"BarEmpty", &BarProfile, {""}, 6, {"D", "0", "0", "0", "0"}},
    {"RectTube", &RectTubeProfile, {"100", "50", "4"}, 6, {"□100*50*4", "1136", "11.36", "8.92", "53.506"}},
    {"RectTubeLarger", &RectTubeProfile, {"200", "100", "5"}, 0, {"□200*100*5", "2900", "29", "22.77", "0"}},
    {"RectTubeWallOnly", &RectTubeProfile, {"", "", "4"}, 0, {"□**4", "-64", "-0.64", "-0.5", "0"}},
};
// clang-format on

class RecomputeTest : public ::testing::TestWithParam<RecomputeCase> {};

TEST_P(RecomputeTest, GivesTheFiguresOfThePage) {
    const RecomputeCase& c = GetParam();
    const ComputedFigures got = Recompute(*c.profile, c.inputs, Steel, c.length);
    EXPECT_EQ(got.spec, c.expected.spec);
    EXPECT_EQ(got.hiddenArea, c.expected.hiddenArea);
    EXPECT_EQ(got.area, c.expected.area);
    EXPECT_EQ(got.unitWeight, c.expected.unitWeight);
    EXPECT_EQ(got.weight, c.expected.weight);
}

INSTANTIATE_TEST_SUITE_P(Families, RecomputeTest, ::testing::ValuesIn(RecomputeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputedFormulas, FollowTheirOrderOfEvaluation) {
    // Z exceeds C by one t x t with the same inputs.
    EXPECT_DOUBLE_EQ(ZSectionArea(200, 70, 20, 3) - CSectionArea(200, 70, 20, 3), 9);
    // The rectangle less its inside, and negative once t exceeds (H + B) / 2.
    EXPECT_DOUBLE_EQ(RectTubeArea(100, 50, 4), 100.0 * 50 - 92.0 * 42);
    EXPECT_LT(RectTubeArea(10, 6, 8.5), 0);
    // A wall thicker than the radius squares the inner radius back to positive.
    EXPECT_FLOAT_EQ(TubeInnerArea(10, 8), TubeInnerArea(10, 2));
    EXPECT_EQ(TubeOuterArea(100), 7853.9814453125f);
    EXPECT_EQ(TubeInnerArea(100, 5), 6361.72509765625f);
    EXPECT_DOUBLE_EQ(TubeArea(100, 5), 1492.25634765625);
    // Pi has ten decimals, not full precision.
    EXPECT_DOUBLE_EQ(BarArea(2), 3.1415926535);
}

TEST(ComputedHeldArea, IsTheFloatOrTheDoubleTheProfileNames) {
    const std::vector<std::string> box = {"300.1", "205.3", "11.9", "14.3"};
    const HeldArea single = ComputeHeldArea(BoxProfile, box);
    EXPECT_EQ(single.value, static_cast<double>(static_cast<float>(BoxArea(300.1, 205.3, 11.9, 14.3))));
    EXPECT_NE(single.value, BoxArea(300.1, 205.3, 11.9, 14.3));

    const std::vector<std::string> tube = {"100", "30"};
    const HeldArea twice = ComputeHeldArea(TubeProfile, tube);
    EXPECT_EQ(twice.value, TubeArea(100, 30));
    EXPECT_NE(static_cast<double>(static_cast<float>(twice.value)), twice.value);
    EXPECT_EQ(twice.text, "6597.34436035156");
}

TEST(ComputedLengthCommit, ReadsTheAreaFromTheHiddenText) {
    // 12333.28 read back is not the float the recompute used: the commit weighs 580.897.
    EXPECT_EQ(CommittedWeight("12333.28", Steel, 6), "580.897");
    EXPECT_EQ(CommittedWeight("19200", Steel, 1.0 / 3), "50.24");
    EXPECT_EQ(CommittedWeight("", Steel, 6), "0");
    EXPECT_EQ(CommittedWeight("1136", 2.71, 6), "18.471");
}

TEST(ComputedDensityChange, RebuildsBothWeightsFromTheHiddenText) {
    const DensityFigures aluminium = RecomputeForDensity("19200", 2.71, 6);
    EXPECT_EQ(aluminium.unitWeight, "52.03");
    EXPECT_EQ(aluminium.weight, "312.192");
    const DensityFigures none = RecomputeForDensity("", 2.71, 6);
    EXPECT_EQ(none.unitWeight, "0");
    EXPECT_EQ(none.weight, "0");
}

} // namespace
} // namespace qv
