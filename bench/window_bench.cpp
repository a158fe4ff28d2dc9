// The whole commands through the real window on Qt's offscreen platform: each press of a
// button runs its handler to the end, the step or search, the chart and the display included.
// What the window then repaints when the event loop comes back is measured on its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/U_io.h"
#include "bench/bench_support.h"
#include "widgets/paint_box.h"

namespace {

// A fresh window, shown, with the random source at its start state and the parameters given.
class TWindow {
  public:
    explicit TWindow(int populationSize) {
        ProcessRandom().RandomSeed = 0;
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
    TForm1 form_;
};

void B_StartClick(benchmark::State& state) {
    TWindow window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.Press("B_Start");
    }
    TWindow::Settle();
}
BENCHMARK(B_StartClick)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void B_NaechsteClick(benchmark::State& state) {
    TWindow window(static_cast<int>(state.range(0)));
    window.Press("B_Start");
    if (window.Form().Generation() == nullptr) {
        state.SkipWithError("Erste Generation made no generation");
        return;
    }
    for (auto _ : state) {
        window.Press("B_Naechste");
    }
    TWindow::Settle();
}
BENCHMARK(B_NaechsteClick)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The press and the repaint the user waits for before the new chart is on the screen.
void B_NaechsteClickShown(benchmark::State& state) {
    TWindow window(static_cast<int>(state.range(0)));
    window.Press("B_Start");
    TWindow::Settle();
    for (auto _ : state) {
        window.Press("B_Naechste");
        TWindow::Settle();
    }
}
BENCHMARK(B_NaechsteClickShown)
    ->Name("B_NaechsteClick+repaint")
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

void B_BesteBelegungClick(benchmark::State& state) {
    TWindow window(50);
    for (auto _ : state) {
        window.Press("B_BesteBelegung");
    }
    TWindow::Settle();
}
BENCHMARK(B_BesteBelegungClick)->Unit(benchmark::kMicrosecond);

void B_BesteBelegungClickShown(benchmark::State& state) {
    TWindow window(50);
    for (auto _ : state) {
        window.Press("B_BesteBelegung");
        TWindow::Settle();
    }
}
BENCHMARK(B_BesteBelegungClickShown)
    ->Name("B_BesteBelegungClick+repaint")
    ->Unit(benchmark::kMicrosecond);

void B_ZufallClick(benchmark::State& state) {
    TWindow window(50);
    for (auto _ : state) {
        window.Press("B_Zufall");
    }
    TWindow::Settle();
}
BENCHMARK(B_ZufallClick)->Unit(benchmark::kMicrosecond);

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

}  // namespace
