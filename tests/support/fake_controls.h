#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "ga/canvas.h"

// The window's controls as plain state, as they are when the window starts.
class TFakeControls : public TWindowControls {
  public:
    void SetPictureVisible(int picture, bool visible) override {
        Visible.at(static_cast<std::size_t>(picture - 1)) = visible;
    }
    void SetTotalWeightText(const std::string& text) override { TotalWeight = text; }
    void SetTotalValueText(const std::string& text) override { TotalValue = text; }
    std::string PopulationSizeText() const override { return PopulationSize; }
    std::string MutationRateText() const override { return MutationRate; }
    std::string CrossoverRateText() const override { return CrossoverRate; }
    void SetNextGenerationEnabled(bool enabled) override { NextEnabled = enabled; }
    void FocusNextGeneration() override { NextFocused = true; }
    void SetChartDescription(const std::string& description) override {
        ChartDescription = description;
    }
    void AnnounceSelection(const std::string& announcement) override {
        Announcements.push_back(announcement);
    }

    // The packed items as the pictures show them, item 1 first: '1' plain only, '0'
    // crossed-out only, '?' both or neither.
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < 10; ++i) {
            shown += Visible[i] == Visible[i + 10] ? '?' : Visible[i] ? '1' : '0';
        }
        return shown;
    }

    std::array<bool, 20> Visible{true, true, true, true, true, true, true, true, true, true};
    std::string TotalWeight = "35";
    std::string TotalValue = "44";
    std::string PopulationSize = "50";
    std::string MutationRate = "5";
    std::string CrossoverRate = "70";
    bool NextEnabled = false;
    bool NextFocused = false;
    std::string ChartDescription;
    std::vector<std::string> Announcements;
};

// The chart area in the window's size: counts the charts drawn and keeps the calls of the
// last one (markers by their top-left corner, the line's row, the label).
class TFakeChart : public TCanvas {
  public:
    int Width() const override { return 661; }
    int Height() const override { return 197; }
    void Clear() override {
        ++Charts;
        Last.clear();
    }
    void Rectangle(int l, int t, int, int) override {
        Last.push_back(std::to_string(l) + "," + std::to_string(t));
    }
    void MoveTo(int, int y) override { Last.push_back("line " + std::to_string(y)); }
    void LineTo(int, int) override {}
    int TextHeight(std::string_view) const override { return 16; }
    void TextOut(int, int, std::string_view text) override {
        Last.push_back("label " + std::string(text));
    }
    int Charts = 0;
    std::vector<std::string> Last;
};
