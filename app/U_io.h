#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "app/commands.h"
#include "ui_U_io.h"

class TAnnouncer;
class TTableHistory;
class TTextOrigins;
class TWindowItemTable;

// The program's one window, built from the window description resources/U_io.ui, whose
// controls it has under their names there (SG, B_Start, PaintBox1, ...). It holds the item
// table in its grid and capacity field, shows selections as pictures and totals, and runs
// the four commands from its buttons.
class TForm1 : public QWidget, public TWindowControls, private Ui_TForm1 {
    Q_OBJECT

  public:
    // The commands draw from `random`, which must outlive the window.
    explicit TForm1(TRandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Pictures item by item, then the packed items' total weight, then the selection's
    // value; a refused text ends it where it is met and passes out.
    void ShowSelection(TIndividual selection);

    // The grid's cells and the capacity field as the commands read them.
    TItemTable& ItemTable();
    // The current generation, or none before the first successful "Erste Generation".
    const TRucksackGeneration* Generation() const;

    // What the commands change and read of the window.
    void SetPictureVisible(int picture, bool visible) override;
    void SetTotalWeightText(const std::string& text) override;
    void SetTotalValueText(const std::string& text) override;
    std::string PopulationSizeText() const override;
    std::string MutationRateText() const override;
    std::string CrossoverRateText() const override;
    void SetNextGenerationEnabled(bool enabled) override;
    void FocusNextGeneration() override;
    void SetChartDescription(const std::string& description) override;
    void AnnounceSelection(const std::string& announcement) override;

  private:
    void FormCreate();
    // The items' names on their pictures and, for screen readers only, on the grid's columns.
    void NameItems();
    void B_ZufallClick();
    void B_StartClick();
    void B_NaechsteClick();
    void B_BesteBelegungClick();

    // Images[i] is the plain picture of item i, Images[i + 10] its crossed-out picture,
    // for i = 1 to 10; slot 0 stays empty so that the numbers read as they are meant.
    std::array<QLabel*, 21> Images{};

    TAnnouncer* announcer_;             // what a screen reader hears of each new selection
    TTextOrigins* origins_ = nullptr;   // where the texts the commands read come from
    TTableHistory* history_ = nullptr;  // the table's changes, for undo and redo
    std::unique_ptr<TWindowItemTable> table_;
    std::unique_ptr<TRucksackCommands> commands_;
};
