#include "core/controlid.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using ResultBoxes = std::array<QWidget *, 3>;

// Both windows are shown without reaching the screen, and no event loop runs while the keys are
// typed, so nothing is painted; the entry has the focus in an active window, as when a person types.
void ShowUnpainted(QWidget &window, QLineEdit *entry)
{
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QApplication::setActiveWindow(&window);
    entry->setFocus(Qt::OtherFocusReason);
    // One digit, so that another typed after it keeps the value in range; the caret ends up after it.
    entry->setText(QStringLiteral("1"));
}

std::array<QString, 3> Texts(const ResultBoxes &boxes)
{
    // Through the property, whatever kind of widget shows a result.
    const auto text = [](QWidget *box) { return box->property("text").toString(); };
    return {text(boxes[0]), text(boxes[1]), text(boxes[2])};
}

// Kept out of line so that a profiler can collect just this: valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect='*TypePair*' bench_keystroke --benchmark_filter=...
[[gnu::noinline]] void TypePair(QLineEdit *entry)
{
    QTest::keyClick(entry, Qt::Key_5);
    QTest::keyClick(entry, Qt::Key_Backspace);
}

// Types a digit and erases it again. The text changes both times, so each keystroke brings new
// texts into the result boxes. The figure is processor time, which other programs running on the
// machine disturb far less than wall time.
void TypeDigits(benchmark::State &state, QLineEdit *entry, const ResultBoxes &boxes, bool resultsChange)
{
    const auto before = Texts(boxes);
    QTest::keyClick(entry, Qt::Key_5);
    const auto typed = Texts(boxes);
    QTest::keyClick(entry, Qt::Key_Backspace);
    if (entry->text() != QStringLiteral("1") || Texts(boxes) != before || (resultsChange && typed == before)) {
        state.SkipWithError("the keystrokes did not reach the result boxes");
        return;
    }

    for (auto _ : state)
        TypePair(entry);
    state.counters["keystroke"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The least a keystroke with three result boxes costs: a bare line edit whose text change writes
// three fixed texts into three read-only line edits.
void KeystrokeFloor(benchmark::State &state)
{
    QWidget window;
    window.setFixedSize(601, 372);
    auto *entry = new QLineEdit(&window);
    entry->setGeometry(384, 168, 57, 19);
    std::array<QLineEdit *, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setReadOnly(true);
        boxes[i]->setGeometry(112 + 344 * (i / 2), 336 + 16 * (i % 2), 49, 19);
    }
    QObject::connect(entry, &QLineEdit::textChanged, entry, [boxes] {
        boxes[0]->setText(QStringLiteral("325.5"));
        boxes[1]->setText(QStringLiteral("43.0"));
        boxes[2]->setText(QStringLiteral("860"));
    });
    ShowUnpainted(window, entry);
    TypeDigits(state, entry, {boxes[0], boxes[1], boxes[2]}, false);
}

// The same keystroke into the calculator's window.
void KeystrokeWindow(benchmark::State &state)
{
    CalculatorWindow window;
    int messages = 0;
    window.View().SetMessageFunction([&messages](const QString &, const QString &) { ++messages; });
    auto *entry = static_cast<QLineEdit *>(window.Control(Ctl::txtTimesDay));
    const ResultBoxes boxes{window.Control(Ctl::txtTotalUse), window.Control(Ctl::txtBatteryLife),
                            window.Control(Ctl::txtTransmissions)};
    ShowUnpainted(window, entry);
    TypeDigits(state, entry, boxes, true);
    if (messages != 0)
        state.SkipWithError("a message box came up");
}

} // namespace

// Each iteration is a pair of keystrokes; the "keystroke" column gives the time of one.
BENCHMARK(KeystrokeFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
