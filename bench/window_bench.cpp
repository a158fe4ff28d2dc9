// The whole commands through the real window on Qt's offscreen platform: each press of a
// button runs its handler to the end, the step or search, the chart and the display included.
// What the window then repaints when the event loop comes back is measured on its own.

#include <benchmark/benchmark.h>

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/U_io.h"
#include "bench/bench_support.h"
#include "widgets/paint_box.h"
#include "widgets/string_grid.h"

namespace {

// A fresh window, shown, with its random source at the start state and the parameters given.
class TWindow {
  public:
    explicit TWindow(std::int64_t populationSize) {
        form_.show();
        Settle();
        Control<QLineEdit>("E_Groesse")->setText(QString::number(populationSize));
    }

    template <class T>
    T* Control(const char* name) {
        T* control = form_.findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("the window has no control %s", name);
        }
        return control;
    }
    void Press(const char* button) { Control<QPushButton>(button)->click(); }
    // Whatever the window has to handle, its repaints included.
    static void Settle() { QApplication::processEvents(); }

    TForm1& Form() { return form_; }

  private:
    TRandomSource random_;
    TForm1 form_{random_};
};

// One benchmark of pressing a button again and again, each press run to its end.
struct TPresses {
    const char* Button;
    bool AfterFirstGeneration;  // "Erste Generation" pressed once before
    bool Repainted;             // each press followed by the window's repaint
    bool Sized;                 // the population size is the benchmark's argument, else 50
};

void Press(benchmark::State& state, TPresses presses) {
    TWindow window(presses.Sized ? state.range(0) : 50);
    if (presses.AfterFirstGeneration) {
        window.Press("B_Start");
        if (window.Form().Generation() == nullptr) {
            state.SkipWithError("Erste Generation made no generation");
            return;
        }
        TWindow::Settle();
    }
    QPushButton* button = window.Control<QPushButton>(presses.Button);
    for (auto _ : state) {
        button->click();
        if (presses.Repainted) {
            TWindow::Settle();
        }
    }
    TWindow::Settle();
}

// Named after the handlers that the presses run, with the population size where it matters;
// "+repaint" includes what the user waits for until the result is on the screen.
const bool PressesRegistered = [] {
    const auto add = [](const char* name, TPresses presses, std::vector<std::int64_t> sizes) {
        presses.Sized = !sizes.empty();
        auto* benchmark = benchmark::RegisterBenchmark(name, Press, presses);
        benchmark->Unit(benchmark::kMicrosecond);
        for (const std::int64_t size : sizes) {
            benchmark->Arg(size);
        }
    };
    add("B_StartClick", {"B_Start", false, false, true}, {50, 200});
    add("B_NaechsteClick", {"B_Naechste", true, false, true}, {50, 200});
    add("B_NaechsteClick+repaint", {"B_Naechste", true, true, true}, {200});
    add("B_BesteBelegungClick", {"B_BesteBelegung", false, false, false}, {});
    add("B_BesteBelegungClick+repaint", {"B_BesteBelegung", false, true, false}, {});
    add("B_ZufallClick", {"B_Zufall", false, false, false}, {});
    return true;
}();

void DrawOnPaintBox(benchmark::State& state) {
    TWindow window(200);
    window.Press("B_Start");
    const TRucksackGeneration* generation = window.Form().Generation();
    if (generation == nullptr) {
        state.SkipWithError("Erste Generation made no generation");
        return;
    }
    auto* paintBox = window.Control<TPaintBox>("PaintBox1");
    for (auto _ : state) {
        generation->Draw(*paintBox);
    }
    TWindow::Settle();
}
BENCHMARK(DrawOnPaintBox)->Name("Draw/200/PaintBox1")->Unit(benchmark::kMicrosecond);

// A click as the user makes it, with what the window then repaints.
void ClickAt(QWidget* widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    TWindow::Settle();
}

void KeyOn(QWidget* widget, Qt::Key key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &event);
    }
    TWindow::Settle();
}

const QString& Megabyte() {
    static const QString text(1 << 20, QLatin1Char('7'));
    return text;
}

// A cell holding a text of 1 MB: clicked on, again and again, between two other cells, so
// that each click makes it current and repaints it.
void ClickOnALongCell(benchmark::State& state) {
    TWindow window(50);
    auto* grid = window.Control<TStringGrid>("SG");
    grid->SetCell(0, 0, Megabyte());
    grid->setFocus();
    TWindow::Settle();
    QWidget* cells = grid->viewport();
    const QPoint longCell = grid->visualRect(grid->model()->index(0, 0)).center();
    const QPoint other = grid->visualRect(grid->model()->index(1, 5)).center();
    for (auto _ : state) {
        ClickAt(cells, longCell);
        state.PauseTiming();
        ClickAt(cells, other);
        state.ResumeTiming();
    }
}
BENCHMARK(ClickOnALongCell)->Name("LongText/CellClick")->Unit(benchmark::kMillisecond);

// A digit typed into the open editor of a cell holding 1 MB, the cursor at its end, and
// taken back with Backspace in the pause, so that every key meets the same text.
void KeyInALongCell(benchmark::State& state) {
    TWindow window(50);
    auto* grid = window.Control<TStringGrid>("SG");
    grid->SetCell(0, 0, Megabyte());
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    TWindow::Settle();
    KeyOn(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor == nullptr) {
        state.SkipWithError("F2 opened no editor");
        return;
    }
    KeyOn(editor, Qt::Key_End);
    for (auto _ : state) {
        KeyOn(editor, Qt::Key_1, QStringLiteral("1"));
        state.PauseTiming();
        KeyOn(editor, Qt::Key_Backspace);
        state.ResumeTiming();
    }
}
BENCHMARK(KeyInALongCell)->Name("LongText/CellKey")->Unit(benchmark::kMillisecond);

// A key in the capacity field given 1 MB, the cursor at its end, and the field repainted.
void KeyInALongField(benchmark::State& state) {
    TWindow window(50);
    auto* capacity = window.Control<QLineEdit>("T_Gewicht");
    capacity->setText(Megabyte());
    capacity->setFocus();
    capacity->end(false);
    TWindow::Settle();
    for (auto _ : state) {
        KeyOn(capacity, Qt::Key_Left);
    }
}
BENCHMARK(KeyInALongField)->Name("LongText/FieldKey")->Unit(benchmark::kMillisecond);

// A click into the capacity field given 1 MB.
void ClickOnALongField(benchmark::State& state) {
    TWindow window(50);
    auto* capacity = window.Control<QLineEdit>("T_Gewicht");
    capacity->setText(Megabyte());
    TWindow::Settle();
    for (auto _ : state) {
        ClickAt(capacity, QPoint(20, capacity->height() / 2));
    }
}
BENCHMARK(ClickOnALongField)->Name("LongText/FieldClick")->Unit(benchmark::kMillisecond);

// The whole window repainted with 1 MB in a cell and given to a field.
void RepaintWithLongTexts(benchmark::State& state) {
    TWindow window(50);
    window.Control<TStringGrid>("SG")->SetCell(3, 1, Megabyte());
    window.Control<QLineEdit>("T_Gewicht")->setText(Megabyte());
    TWindow::Settle();
    for (auto _ : state) {
        window.Form().repaint();
    }
}
BENCHMARK(RepaintWithLongTexts)->Name("LongText/Repaint")->Unit(benchmark::kMillisecond);

}  // namespace
