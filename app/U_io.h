#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "app/commands.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPaintBox;
class TStringGrid;
class TWindowItemTable;
class Ui_TForm1;

// The program's one window, built from the window description resources/U_io.ui. It holds
// the item table in its grid and capacity field, shows selections as pictures and totals,
// and runs the four commands from its buttons.
class TForm1 : public QWidget, public TWindowControls {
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

  private:
    void FormCreate();
    void B_ZufallClick();
    void B_StartClick();
    void B_NaechsteClick();
    void B_BesteBelegungClick();

    std::unique_ptr<Ui_TForm1> form_;

    // The controls, named as in the window description.
    TStringGrid* SG;
    QPushButton* B_Zufall;
    QLabel* Label1;
    QLineEdit* T_Gewicht;
    QPushButton* B_Start;
    QPushButton* B_Naechste;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* E_Groesse;
    QLineEdit* E_Mutation;
    QLabel* Label5;
    QLineEdit* E_Kreuzung;
    QGroupBox* GroupBox2;
    TPaintBox* PaintBox1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
    QLabel* Image6;
    QLabel* Image7;
    QLabel* Image8;
    QLabel* Image9;
    QLabel* Image10;
    QLabel* Label2;
    QLabel* Label7;
    QLabel* Image11;
    QLabel* Image12;
    QLabel* Image13;
    QLabel* Image14;
    QLabel* Image15;
    QLabel* Image16;
    QLabel* Image17;
    QLabel* Image18;
    QLabel* Image19;
    QLabel* Image20;
    QPushButton* B_BesteBelegung;
    QLabel* Label6;
    QLabel* Label8;
    QLineEdit* E_Gesamtgewicht;
    QLineEdit* E_Gesamtnutzen;

    // Images[i] is the plain picture of item i, Images[i + 10] its crossed-out picture,
    // for i = 1 to 10; slot 0 stays empty so that the numbers read as they are meant.
    std::array<QLabel*, 21> Images{};

    std::unique_ptr<TWindowItemTable> table_;
    std::unique_ptr<TRucksackCommands> commands_;
};
