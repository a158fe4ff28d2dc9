/*
 * Checks the population chart by drawing it on a canvas that records each call as text, so that
 * order and coordinates can be compared exactly. The expected numbers follow one scheme:
 * individual i of n stands at x = i * 661 / (n + 1), and a fitness f at y = (height - 10) - f *
 * (height - 20) / (best + 1), both cut to whole numbers. The markers come first, then a line at
 * the best fitness and its label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ga/canvas.h"
#include "test_generation.h"

namespace {

// Notes every call, in order, on a surface of the chart area's size.
class TRecordingCanvas : public TCanvas {
  public:
    int Width() const override { return 661; }
    int Height() const override { return Tall; }
    void Clear() override { Calls.push_back("clear"); }
    void Rectangle(int l, int t, int r, int b) override {
        Calls.push_back("rect " + std::to_string(l) + " " + std::to_string(t) + " " +
                        std::to_string(r) + " " + std::to_string(b));
    }
    void MoveTo(int x, int y) override {
        Calls.push_back("move " + std::to_string(x) + " " + std::to_string(y));
    }
    void LineTo(int x, int y) override {
        Calls.push_back("line " + std::to_string(x) + " " + std::to_string(y));
    }
    // Labels are centred on the line by half this height: a line at 15 puts the text at 7.
    int TextHeight(std::string_view) const override { return 16; }
    void TextOut(int x, int y, std::string_view text) override {
        Calls.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::string(text));
    }
    int Tall = 197;
    std::vector<std::string> Calls;
};

TEST(Chart, PlacesMarkersLineAndLabelForFiftyIndividuals) {
    std::vector<TFitness> values(50, 7);
    values[0] = 30;
    values[1] = 15;
    values[49] = 0;
    auto g = TTestGeneration::WithFitness(values);
    g->BestFitness = 30;
    TRecordingCanvas canvas;
    g->Draw(canvas);
    // Asserted first because the checks below index into the calls: one clear, 50 markers, two for
    // the line, one label.
    ASSERT_EQ(canvas.Calls.size(), 1u + 50u + 2u + 1u);
    EXPECT_EQ(canvas.Calls[0], "clear");
    // 187 - 30 * 177 / 31 is about 15.7, cut to 15. The marker extends 4 pixels right and down
    // from that point.
    EXPECT_EQ(canvas.Calls[1], "rect 12 15 16 19");
    EXPECT_EQ(canvas.Calls[2], "rect 25 101 29 105");
    EXPECT_EQ(canvas.Calls[50], "rect 648 187 652 191");
    EXPECT_THAT(std::vector(canvas.Calls.end() - 3, canvas.Calls.end()),
                testing::ElementsAre("move 0 15", "line 661 15", "text 0 7 30"));
}

TEST(Chart, KeepsTheVerticalScaleInSinglePrecision) {
    auto g = TTestGeneration::WithFitness({5, 14});
    g->BestFitness = 14;
    TRecordingCanvas canvas;
    g->Draw(canvas);
    // The scale is 177 / 15 = 11.8, which a float holds slightly too large. Fitness 5 thus lands
    // just above 128 on the screen and is cut to 127; in double precision it could come out as
    // 128.
    EXPECT_THAT(canvas.Calls,
                testing::ElementsAre("clear", "rect 220 127 224 131", "rect 440 21 444 25",
                                     "move 0 21", "line 661 21", "text 0 13 14"));
}

TEST(Chart, DrawsOneIndividualAndAnEmptyPopulation) {
    auto one = TTestGeneration::WithFitness({0});
    one->BestFitness = 0;
    TRecordingCanvas canvas;
    one->Draw(canvas);
    EXPECT_THAT(canvas.Calls, testing::ElementsAre("clear", "rect 330 187 334 191", "move 0 187",
                                                   "line 661 187", "text 0 179 0"));

    auto none = TTestGeneration::WithFitness({});
    canvas.Calls.clear();
    none->Draw(canvas);
    // Without individuals the line is left out too, but the label remains.
    EXPECT_THAT(canvas.Calls, testing::ElementsAre("clear", "text 0 179 0"));
}

TEST(Chart, TreatsABestOfMinusOneLikeADivisorOfOne) {
    auto g = TTestGeneration::WithFitness({-1, -3});
    g->BestFitness = -1;
    TRecordingCanvas canvas;
    g->Draw(canvas);
    // ys = 177: fitness -1 lies 177 rows below the baseline.
    EXPECT_THAT(canvas.Calls,
                testing::ElementsAre("clear", "rect 220 364 224 368", "rect 440 718 444 722",
                                     "move 0 364", "line 661 364", "text 0 356 -1"));
}

TEST(Chart, HoldsHugeCoordinatesToTheSixteenBitRange) {
    auto g = TTestGeneration::WithFitness({-21474836470, 21474836470, 1});
    g->BestFitness = 1;
    TRecordingCanvas canvas;
    g->Draw(canvas);
    // Top and bottom are limited separately: adding 4 to an already limited top would give -32764
    // and not -32768.
    EXPECT_THAT(
        canvas.Calls,
        testing::ElementsAre("clear", "rect 165 32767 169 32767", "rect 330 -32768 334 -32768",
                             "rect 495 98 499 102", "move 0 98", "line 661 98", "text 0 90 1"));
}

TEST(Chart, WithAFlatAreaPutsEverythingOnRowTen) {
    auto g = TTestGeneration::WithFitness({3, 9});
    g->BestFitness = 9;
    TRecordingCanvas canvas;
    // Height 20 makes the scale (20 - 20) / 10 = 0, so each fitness falls on the baseline, 20 -
    // 10.
    canvas.Tall = 20;
    g->Draw(canvas);
    EXPECT_THAT(canvas.Calls,
                testing::ElementsAre("clear", "rect 220 10 224 14", "rect 440 10 444 14",
                                     "move 0 10", "line 661 10", "text 0 2 9"));
}

}  // namespace
