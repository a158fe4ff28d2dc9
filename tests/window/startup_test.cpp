// The window right after start-up: layout, texts, fonts, pictures, focus.
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>

#include "widgets/fonts.h"
#include "widgets/paint_box.h"
#include "window_fixture.h"

namespace {

// Compares the window as it stands right after opening with three tables of expected values, one
// for parent and place, one for captions and one for fonts, while further tests look at grid,
// pictures, focus and icon directly. Controls are found by object name, so that string alone ties
// a row to its control. The row order of Places counts too, since one test compares it with the
// order in which the children were created. The pixel values rest on a face with Arial's metrics
// and on a device pixel ratio of 1, and both have a test of their own.
struct TPlace {
    const char* Name;
    const char* Parent;
    int Left, Top, Width, Height;
};

// Every control where the window puts it, relative to its parent.
const TPlace Places[] = {
    {"Label1", "Form1", 8, 240, 79, 44},
    {"Image1", "Form1", 99, 48, 77, 77},
    {"Image2", "Form1", 179, 48, 77, 77},
    {"Image3", "Form1", 259, 48, 77, 77},
    {"Image4", "Form1", 339, 48, 77, 77},
    {"Image5", "Form1", 419, 48, 77, 77},
    {"Image6", "Form1", 499, 48, 77, 77},
    {"Image7", "Form1", 579, 48, 77, 77},
    {"Image8", "Form1", 659, 48, 77, 77},
    {"Image9", "Form1", 739, 48, 77, 77},
    {"Image10", "Form1", 819, 48, 77, 77},
    {"Label2", "Form1", 8, 192, 63, 22},
    {"Label7", "Form1", 8, 144, 73, 22},
    {"Image11", "Form1", 99, 48, 77, 77},
    {"Image12", "Form1", 179, 48, 77, 77},
    {"Image13", "Form1", 259, 48, 77, 77},
    {"Image14", "Form1", 339, 48, 77, 77},
    {"Image15", "Form1", 419, 48, 77, 77},
    {"Image16", "Form1", 499, 48, 77, 77},
    {"Image17", "Form1", 579, 48, 77, 77},
    {"Image18", "Form1", 659, 48, 77, 77},
    {"Image19", "Form1", 739, 48, 77, 77},
    {"Image20", "Form1", 819, 48, 77, 77},
    {"Label6", "Form1", 8, 16, 330, 22},
    {"Label8", "Form1", 904, 48, 105, 66},
    {"SG", "Form1", 96, 128, 803, 104},
    {"B_Zufall", "Form1", 737, 232, 161, 33},
    {"T_Gewicht", "Form1", 96, 231, 81, 58},
    {"B_Start", "Form1", 16, 448, 201, 33},
    {"B_Naechste", "Form1", 16, 488, 201, 33},
    {"GroupBox1", "Form1", 16, 312, 201, 129},
    {"Label3", "GroupBox1", 8, 33, 130, 16},
    {"Label4", "GroupBox1", 16, 65, 113, 16},
    {"Label5", "GroupBox1", 16, 97, 118, 16},
    {"E_Groesse", "GroupBox1", 144, 25, 41, 24},
    {"E_Mutation", "GroupBox1", 144, 57, 41, 24},
    {"E_Kreuzung", "GroupBox1", 144, 89, 41, 24},
    {"GroupBox2", "Form1", 232, 304, 665, 217},
    {"PaintBox1", "GroupBox2", 2, 18, 661, 197},
    {"B_BesteBelegung", "Form1", 208, 232, 497, 33},
    {"E_Gesamtgewicht", "Form1", 904, 128, 81, 52},
    {"E_Gesamtnutzen", "Form1", 904, 179, 81, 51},
};

// Text holds UTF-8, as the German captions contain umlauts, and must be decoded with fromUtf8;
// Name is plain ASCII.
struct TCaption {
    const char* Name;
    const char* Text;
};

// For the edit fields the row holds the initial text. The pictures, SG and PaintBox1 have no row,
// because CaptionOf knows no text for them.
const TCaption Captions[] = {
    {"Label1", "Maximal- gewicht:"},
    {"Label2", "Nutzen:"},
    {"Label7", "Gewicht:"},
    {"Label6", "Einstellungen des Rucksack-Problems:"},
    {"Label8", "Gesamt bei Auswahl:"},
    {"B_Zufall", "Zufallsbelegung"},
    {"T_Gewicht", "20"},
    {"B_Start", "Erste Generation"},
    {"B_Naechste", "Nächste Generation"},
    {"GroupBox1", "Parameter für GA"},
    {"Label3", "Größe der Generation:"},
    {"Label4", "Mutationsrate in %:"},
    {"Label5", "Kreuzungsrate in %:"},
    {"E_Groesse", "50"},
    {"E_Mutation", "5"},
    {"E_Kreuzung", "70"},
    {"GroupBox2", "Ausgabe GA"},
    {"B_BesteBelegung", "optimale Auswahl per Backtracking-Algorithmus ermittelt"},
    {"E_Gesamtgewicht", "35"},
    {"E_Gesamtnutzen", "44"},
};

// Tries the four Qt classes in turn. None of them derives from another, so the order of the casts
// does not matter. A null pointer fails every cast as well and ends at the last line.
QString CaptionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title();
    }
    // No row of Captions has this text, so a control of some other class fails the comparison
    // instead of passing for an empty caption.
    return QStringLiteral("<no caption>");
}

// PixelSize and Bold are compared with the resolved font, that is, with the face Qt really draws
// and not with the one asked for.
struct TFontUse {
    const char* Name;
    int PixelSize;
    bool Bold;
};

// Large 19 px, display 32 px bold, everything else the form font of 13 px.
const TFontUse Fonts[] = {
    {"Form1", 13, false},
    {"Label1", 19, false},
    {"Label2", 19, false},
    {"Label7", 19, false},
    {"Label6", 19, false},
    {"Label8", 19, false},
    {"SG", 32, true},
    {"B_Zufall", 19, false},
    {"T_Gewicht", 32, true},
    {"B_Start", 13, false},
    {"B_Naechste", 13, false},
    {"GroupBox1", 13, false},
    {"Label3", 13, false},
    {"Label4", 13, false},
    {"Label5", 13, false},
    {"E_Groesse", 13, false},
    {"E_Mutation", 13, false},
    {"E_Kreuzung", 13, false},
    {"GroupBox2", 13, false},
    {"PaintBox1", 13, false},
    {"B_BesteBelegung", 19, false},
    {"E_Gesamtgewicht", 32, true},
    {"E_Gesamtnutzen", 32, true},
};

using StartUp = WindowTest;

TEST_F(StartUp, OpensTheWindowWithItsCaptionPositionAndSize) {
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Rucksackproblem");
    EXPECT_EQ(form->pos(), QPoint(200, 107));
    EXPECT_EQ(form->size(), QSize(1013, 542));
    EXPECT_EQ(form->layout(), nullptr) << "a layout would move the controls";
}

// Geometry is relative to the parent, so parent and rectangle belong together: E_Groesse at (144,
// 25) in GroupBox1 at (16, 312) lies at (160, 337) in the window.
TEST_F(StartUp, PlacesEveryControlAsTheWindowDescriptionSays) {
    for (const TPlace& place : Places) {
        QWidget* control = Control(QString::fromLatin1(place.Name));
        // Ends the test here, because the next lines dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), place.Parent) << place.Name;
        EXPECT_EQ(control->geometry(), QRect(place.Left, place.Top, place.Width, place.Height))
            << place.Name;
    }
}

TEST_F(StartUp, KeepsEveryControlInPlaceWhenTheWindowIsResized) {
    // Smaller than the 1013 x 542 of the start, so that Label8 at x = 904, for one, lies outside
    // the window and must still keep its place.
    form->resize(700, 400);
    // Lets posted events, such as a layout request, run first; a move they cause would otherwise
    // come after the check.
    QApplication::processEvents();
    for (const TPlace& place : Places) {
        EXPECT_EQ(Control(QString::fromLatin1(place.Name))->geometry(),
                  QRect(place.Left, place.Top, place.Width, place.Height))
            << place.Name;
    }
}

// The order is visible on the screen: Image1 and Image11 share the place (99, 48), and of two
// overlapping siblings the later one lies on top.
TEST_F(StartUp, CreatesTheControlsInTheOrderOfTheWindowDescription) {
    QStringList created;
    for (const TPlace& place : Places) {
        created << QString::fromLatin1(place.Name);
    }
    // Children stack in creation order, so the window's and the group boxes' children,
    // read in that order and merged as the description nests them, give the same list.
    QStringList actual;
    for (QObject* child : form->children()) {
        // A window may also own objects that are not widgets, and those have no row in Places.
        if (!child->isWidgetType()) {
            continue;
        }
        actual << child->objectName();
        // One level down is enough, since each parent in Places is either the form or a group box
        // directly on it. The children of a box follow the box at once: GroupBox1, Label3 to
        // E_Kreuzung, then GroupBox2. Inner widgets of other controls, such as the viewport of the
        // grid, are left out.
        if (qobject_cast<QGroupBox*>(child) != nullptr) {
            for (QObject* inner : child->children()) {
                if (inner->isWidgetType()) {
                    actual << inner->objectName();
                }
            }
        }
    }
    EXPECT_EQ(actual, created);
}

TEST_F(StartUp, ShowsTheCaptionsAndInitialTexts) {
    for (const TCaption& caption : Captions) {
        EXPECT_EQ(CaptionOf(Control(QString::fromLatin1(caption.Name))),
                  QString::fromUtf8(caption.Text))
            << caption.Name;
    }
    for (const char* button : {"B_Zufall", "B_Start", "B_Naechste", "B_BesteBelegung"}) {
        // Qt marks an accelerator with an ampersand inside the text, and text() returns it along
        // with the rest.
        EXPECT_FALSE(Button(QString::fromLatin1(button))->text().contains(QLatin1Char('&')))
            << button << " carries no keyboard accelerator";
    }
}

TEST_F(StartUp, WrapsTheTwoLongLabelsOntoTwoLines) {
    for (const char* name : {"Label1", "Label8"}) {
        auto* label = Control<QLabel>(QString::fromLatin1(name));
        ASSERT_TRUE(label->wordWrap()) << name;
        const QFontMetrics metrics(label->font());
        // Lays the text out at the label's own width. The 1000 pixels of height only have to be
        // ample, so that the result tells how much the wrapped text needs.
        const int height =
            metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text())
                .height();
        // A whole-number division gives the count of lines: 1 would mean the text did not wrap, 3
        // that it broke once too often.
        EXPECT_EQ(height / metrics.lineSpacing(), 2) << name;
        EXPECT_LE(height, label->height()) << name;
    }
    const QFontMetrics large(LargeFont());
    // 79 is the width of Label1 in Places. Word wrap does not break inside a word, so a wider
    // first part would run over the label's edge.
    EXPECT_LE(large.horizontalAdvance(QStringLiteral("Maximal-")), 79);
}

TEST_F(StartUp, ResolvesArialToTheArialMetricFace) {
    // QFontInfo tells which face was matched, while the QFont only repeats the name it was given.
    // The metrics test below depends on this match.
    const QFontInfo resolved(FormFont());
    ASSERT_EQ(resolved.family(), ArialMetricFamily)
        << "\"Arial\" resolves to \"" << resolved.family().toStdString()
        << "\", not to Liberation Sans: the layout needs Arial's metrics (Debian package "
           "fonts-liberation2)";
}

TEST_F(StartUp, GivesEveryControlItsFontInPixels) {
    for (const TFontUse& use : Fonts) {
        const QFont font = Control(QString::fromLatin1(use.Name))->font();
        const QFontInfo resolved(font);
        // First the name asked for, then the face found for it; the two differ where Arial is
        // replaced by a face of equal metrics.
        EXPECT_EQ(font.family(), WindowFontFamily) << use.Name;
        EXPECT_EQ(resolved.family(), ArialMetricFamily) << use.Name;
        // Taken from the resolved font, because QFont::pixelSize() is -1 for a font that was set
        // in points.
        EXPECT_EQ(resolved.pixelSize(), use.PixelSize) << use.Name;
        EXPECT_EQ(resolved.bold(), use.Bold) << use.Name;
        EXPECT_FALSE(resolved.italic()) << use.Name;
    }
}

TEST_F(StartUp, MeasuresTheFontsWithArialsMetrics) {
    struct TMetrics {
        QFont Font;
        int Ascent, Descent, Height;
    };
    // In Qt the height is ascent plus descent: 12 + 3 = 15, 17 + 4 = 21, 29 + 7 = 36. A new row
    // has to keep to that sum.
    const TMetrics expected[] = {
        {FormFont(), 12, 3, 15}, {LargeFont(), 17, 4, 21}, {DisplayFont(), 29, 7, 36}};
    for (const TMetrics& metrics : expected) {
        const QFontMetrics actual(metrics.Font);
        EXPECT_EQ(actual.ascent(), metrics.Ascent) << metrics.Font.pixelSize();
        EXPECT_EQ(actual.descent(), metrics.Descent) << metrics.Font.pixelSize();
        EXPECT_EQ(actual.height(), metrics.Height) << metrics.Font.pixelSize();
    }
}

TEST_F(StartUp, ShowsEveryItemPackedWithTheFixedTotals) {
    EXPECT_EQ(PicturesShown(), "1111111111");
    // The totals equal the sums of the default rows: the weights 5+3+1+1+10+2+7+1+2+3 give 35 and
    // the values 4+7+2+1+3+2+1+10+8+6 give 44. All ten items count, although 35 is above the
    // capacity of 20.
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "35");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "44");
}

TEST_F(StartUp, ShowsTheDefaultTable) {
    const char* weights[] = {"5", "3", "1", "1", "10", "2", "7", "1", "2", "3"};
    const char* values[] = {"4", "7", "2", "1", "3", "2", "1", "10", "8", "6"};
    for (int column = 0; column < 10; ++column) {
        // Row 0 holds the weights and row 1 the values. The grid and the item table are both read,
        // so that neither can start out with other texts than the other.
        EXPECT_EQ(Grid()->Cell(column, 0), weights[column]) << column;
        EXPECT_EQ(Grid()->Cell(column, 1), values[column]) << column;
        EXPECT_EQ(form->ItemTable().CellText(column, 0), weights[column]) << column;
        EXPECT_EQ(form->ItemTable().CellText(column, 1), values[column]) << column;
    }
    EXPECT_EQ(form->ItemTable().CapacityText(), "20");
}

TEST_F(StartUp, FocusesErsteGenerationWithNaechsteGenerationDisabled) {
    // focusWidget() is null while no window of the program has the focus, so this check needs an
    // active window.
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Start")));
    EXPECT_TRUE(Button(QStringLiteral("B_Start"))->isEnabled());
    EXPECT_FALSE(Button(QStringLiteral("B_Naechste"))->isEnabled());
    for (const char* name : {"B_Zufall", "B_BesteBelegung", "SG", "T_Gewicht", "E_Groesse",
                             "E_Mutation", "E_Kreuzung", "E_Gesamtgewicht", "E_Gesamtnutzen"}) {
        EXPECT_TRUE(Control(QString::fromLatin1(name))->isEnabled()) << name;
    }
    // No generation exists at the start, which goes with B_Naechste being disabled.
    EXPECT_EQ(form->Generation(), nullptr);
}

TEST_F(StartUp, DrawsTheChartAreaEmpty) {
    auto* chart = Control<TPaintBox>(QStringLiteral("PaintBox1"));
    // A null image has no size at all, so an image merely filled with the background would fail
    // here.
    EXPECT_TRUE(chart->Image().isNull());
}

TEST_F(StartUp, LaysTheGridOutAsTenColumnsAndTwoRowsOfFixedCells) {
    TStringGrid* grid = Grid();
    EXPECT_EQ(grid->columnCount(), 10);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    // With this off the view does not use Tab to walk its cells, so Tab can lead on to the next
    // control.
    EXPECT_FALSE(grid->tabKeyNavigation());
    EXPECT_TRUE(grid->editTriggers() & QAbstractItemView::AnyKeyPressed);
    EXPECT_TRUE(grid->editTriggers() & QAbstractItemView::DoubleClicked);
    EXPECT_EQ(grid->frameWidth(), 1);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 2; ++row) {
            // 79 x 50 pixels between the lines: each line follows its cell.
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            // visualRect leaves out the grid line, hence steps of 80 and 51 for cells of 79 x 50.
            // Two rows take 102 pixels and the frame 2, which is exactly the height of 104 in
            // Places; ten columns take 800 and the frame 2 of the 803 in width.
            EXPECT_EQ(cell, QRect(80 * column, 51 * row, 79, 50)) << column << "," << row;
        }
    }
}

TEST_F(StartUp, StandsEachPictureOverItsGridColumnAndTheTotalsBesideTheRows) {
    TStringGrid* grid = Grid();
    // visualRect counts from the viewport's corner, the geometry of pictures and totals from the
    // form's. This offset, (97, 129) with the frame of 1 pixel, brings the cells into form
    // coordinates.
    const QPoint viewport = grid->viewport()->mapTo(form.get(), QPoint(0, 0));
    for (int item = 1; item <= 20; ++item) {
        // Items 1 and 11 both stand over column 0, items 10 and 20 over column 9.
        const int column = (item - 1) % 10;
        const QRect picture = Control(QStringLiteral("Image%1").arg(item))->geometry();
        const QRect cell = grid->visualRect(grid->model()->index(0, column)).translated(viewport);
        EXPECT_GE(picture.left(), cell.left()) << item;
        // There is no pixel to spare: Image1 covers 99 to 175 and the cell of column 0 covers 97
        // to 175, as right() is left plus width minus 1.
        EXPECT_LE(picture.right(), cell.right()) << item;
        EXPECT_LT(picture.bottom(), grid->geometry().top()) << item;
    }
    for (int row = 0; row < 2; ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 9)).translated(viewport);
        const QRect total =
            Control(row == 0 ? QStringLiteral("E_Gesamtgewicht") : QStringLiteral("E_Gesamtnutzen"))
                ->geometry();
        // Row 1 as an example: its cell covers y = 180 to 229 and E_Gesamtnutzen 179 to 229. A
        // field one pixel shorter would fail.
        EXPECT_LE(total.top(), cell.top()) << row;
        EXPECT_GE(total.bottom(), cell.bottom()) << row;
        EXPECT_GT(total.left(), grid->geometry().right()) << row;
    }
}

TEST_F(StartUp, DrawsFlatBordersOnTheGridAndTheNumberFields) {
    EXPECT_EQ(Grid()->frameShape(), QFrame::Box);
    EXPECT_EQ(Grid()->frameShadow(), QFrame::Plain);
    for (const char* name : {"T_Gewicht", "E_Gesamtgewicht", "E_Gesamtnutzen"}) {
        EXPECT_TRUE(Edit(QString::fromLatin1(name))->styleSheet().contains("1px solid")) << name;
    }
    for (const char* name : {"E_Groesse", "E_Mutation", "E_Kreuzung"}) {
        // These three get their frame from the style. A style sheet with a border would take its
        // place, so the sheet has to be empty.
        EXPECT_TRUE(Edit(QString::fromLatin1(name))->styleSheet().isEmpty()) << name;
        EXPECT_TRUE(Edit(QString::fromLatin1(name))->hasFrame()) << name;
    }
}

TEST_F(StartUp, UsesTheFusionStyleWithoutScaling) {
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    // Only at a ratio of 1 is one unit of the geometry also one pixel of the grabbed pictures.
    EXPECT_EQ(form->devicePixelRatio(), 1.0);
}

TEST_F(StartUp, ShowsTheKnapsackIconBuiltIntoTheProgram) {
    const QPixmap icon = form->windowIcon().pixmap(32, 32);
    ASSERT_FALSE(icon.isNull()) << "no icon of 32 x 32 pixels built into the program";
    // The drawing is a knapsack on a transparent ground: some pixels opaque, some not.
    const QImage image = icon.toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 1 for a fully opaque pixel and 0 for one that is transparent or
            // partly so.
            opaque += qAlpha(image.pixel(x, y)) == 255;
        }
    }
    EXPECT_GT(opaque, 100);
    // 1024 would be a picture without any transparent ground; the bound of 100 above rules out an
    // almost empty one.
    EXPECT_LT(opaque, 32 * 32);
}

}  // namespace
