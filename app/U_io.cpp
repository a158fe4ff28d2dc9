/*
 * Builds the one window from its form, ties its four buttons to the commands and lets the commands
 * show their results in it. A click runs a handler here, which calls commands_ under RunGuarded;
 * the commands read the items through table_ and the parameters through the text getters, then
 * call back into the setters for pictures, totals, focus and screen reader texts. The constructor
 * depends on its order: controls first, then the table over them, then the commands over the
 * table, then the starting texts, and after those the undo history.
 */
#include "app/U_io.h"

#include <stdexcept>

#include <QGuiApplication>
#include <QScreen>

#include "app/screen_reader_texts.h"
#include "pictures.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/guarded_handler.h"
#include "widgets/long_text.h"
#include "widgets/number_fields.h"
#include "widgets/on_screen.h"
#include "widgets/paint_box.h"
#include "widgets/string_grid.h"
#include "widgets/table_history.h"
#include "widgets/text_origins.h"
#include "widgets/undo_keys.h"
#include "widgets/window_item_table.h"

namespace {

// Where the window stands on the screen, top-left corner of its frame.
constexpr QPoint WindowPosition(200, 107);

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The window's designed place, moved where it would reach past the available area of the
// screen it opens on.
QPoint PlaceOnScreen(QSize window) {
    const QScreen* screen = QGuiApplication::screenAt(WindowPosition);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? OnScreen(screen->availableGeometry(), window, WindowPosition)
                             : WindowPosition;
}

}  // namespace

TForm1::TForm1(TRandomSource& random, QWidget* parent) : QWidget(parent) {
    // Before the controls exist, so that each gets its own accessible interface.
    InstallAccessibleInterfaces();
    announcer_ = new TAnnouncer(*this);
    setupUi(this);
    setWindowIcon(ProgramIcon());

    setFont(FormFont());
    ApplyFontRoles(*this);
    move(PlaceOnScreen(frameGeometry().size()));

    SetUpNumberFields(
        {T_Gewicht, E_Groesse, E_Mutation, E_Kreuzung, E_Gesamtgewicht, E_Gesamtnutzen});
    // T_Gewicht is not in this list: it belongs to the item table, and history_ below takes it
    // together with the grid.
    for (QLineEdit* field : {E_Groesse, E_Mutation, E_Kreuzung, E_Gesamtgewicht, E_Gesamtnutzen}) {
        UndoInField(*field);
    }
    origins_ = new TTextOrigins(*SG, this);
    table_ = std::make_unique<TWindowItemTable>(*SG, *T_Gewicht, origins_);
    commands_ = std::make_unique<TRucksackCommands>(*table_, *this, *PaintBox1, random);

    connect(B_Zufall, &QPushButton::clicked, this, &TForm1::B_ZufallClick);
    connect(B_Start, &QPushButton::clicked, this, &TForm1::B_StartClick);
    connect(B_Naechste, &QPushButton::clicked, this, &TForm1::B_NaechsteClick);
    connect(B_BesteBelegung, &QPushButton::clicked, this, &TForm1::B_BesteBelegungClick);

    // Fills Images, which NameItems dereferences, and writes the starting items, so it runs before
    // both NameItems and the history.
    FormCreate();
    NameItems();
    // From the table as it starts: undo goes back as far as that, and no further.
    history_ = new TTableHistory(*SG, *T_Gewicht, *this);
    // The window's active control: the focus it has when it first shows.
    B_Start->setFocus();
}

// Defined here, where TWindowItemTable is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    Images = {nullptr, Image1,  Image2,  Image3,  Image4,  Image5,  Image6,
              Image7,  Image8,  Image9,  Image10, Image11, Image12, Image13,
              Image14, Image15, Image16, Image17, Image18, Image19, Image20};
    WriteDefaultItems(*table_);
    // Both totals start as fixed texts, not as sums worked out from the items just written;
    // changing the default items leaves them as they are until a command shows a selection.
    E_Gesamtgewicht->setText(QStringLiteral("35"));
    E_Gesamtnutzen->setText(QStringLiteral("44"));
}

void TForm1::NameItems() {
    QStringList items;
    for (int item = 1; item <= ItemCount; ++item) {
        const QString name = QString::fromUtf8(ItemNames[static_cast<std::size_t>(item - 1)]);
        Images[static_cast<std::size_t>(item)]->setAccessibleName(name);
        Images[static_cast<std::size_t>(item + ItemCount)]->setAccessibleName(name);
        items << name;
    }
    // The grid's headers stay hidden.
    SG->setHorizontalHeaderLabels(items);
    SG->setVerticalHeaderLabels(
        {QString::fromUtf8(RowNames[WeightRow]), QString::fromUtf8(RowNames[ValueRow])});
}

void TForm1::ShowSelection(TIndividual selection) {
    commands_->ShowSelection(selection);
}

TItemTable& TForm1::ItemTable() {
    return *table_;
}

// The pointer holds only until the next successful FirstGeneration, which destroys the old
// generation as it puts the new one in its place.
const TRucksackGeneration* TForm1::Generation() const {
    return commands_->Generation();
}

void TForm1::B_ZufallClick() {
    RunGuarded(this, [this] { history_->AsOneStep([this] { commands_->RandomTable(); }); });
}

void TForm1::B_StartClick() {
    bool sizeRefused = false;
    RunGuarded(this, [this, &sizeRefused] {
        try {
            commands_->FirstGeneration();
        } catch (const EPopulationSizeRefused&) {
            // Noted and thrown on, so RunGuarded still receives the failure and the focus moves
            // only after it returns. A size of 201 comes this way; a text that StrToInt refuses
            // leaves the flag false.
            sizeRefused = true;
            throw;
        }
    });
    if (sizeRefused) {
        // As after a refused text: the field that holds the refused number, selected.
        E_Groesse->setFocus(Qt::OtherFocusReason);
        E_Groesse->selectAll();
    }
}

void TForm1::B_NaechsteClick() {
    RunGuarded(this, [this] { commands_->NextGeneration(); });
}

void TForm1::B_BesteBelegungClick() {
    RunGuarded(this, [this] { commands_->ShowOptimum(); });
}

void TForm1::SetPictureVisible(int picture, bool visible) {
    // Checked before the cast, which would turn a negative number into a huge index; slot 0 lies
    // inside the array but holds null, so it is refused too.
    if (picture < 1 || picture > 20) {
        throw std::out_of_range("picture number outside 1 to 20");
    }
    Images[static_cast<std::size_t>(picture)]->setVisible(visible);
}

void TForm1::SetTotalWeightText(const std::string& text) {
    E_Gesamtgewicht->setText(FromStd(text));
}

void TForm1::SetTotalValueText(const std::string& text) {
    E_Gesamtnutzen->setText(FromStd(text));
}

std::string TForm1::PopulationSizeText() const {
    // Notes the field before its text goes out. FirstGeneration converts each parameter before it
    // asks for the next, so the field noted last is the one whose text StrToInt is reading.
    origins_->NoteField(*E_Groesse);
    return WholeText(*E_Groesse).toStdString();
}

std::string TForm1::MutationRateText() const {
    origins_->NoteField(*E_Mutation);
    return WholeText(*E_Mutation).toStdString();
}

std::string TForm1::CrossoverRateText() const {
    origins_->NoteField(*E_Kreuzung);
    return WholeText(*E_Kreuzung).toStdString();
}

void TForm1::SetNextGenerationEnabled(bool enabled) {
    B_Naechste->setEnabled(enabled);
}

void TForm1::FocusNextGeneration() {
    // Takes effect only on an enabled button, so SetNextGenerationEnabled(true) has to come first,
    // as it does in FirstGeneration.
    B_Naechste->setFocus();
}

void TForm1::SetChartDescription(const std::string& description) {
    PaintBox1->setAccessibleDescription(FromStd(description));
}

void TForm1::AnnounceSelection(const std::string& announcement) {
    announcer_->Announce(FromStd(announcement));
}
