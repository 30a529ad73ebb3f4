#include "tests/support/activewindow.h"
#include "tests/support/monkeyaction.h"
#include "tests/support/monkeychecks.h"
#include "tests/support/monkeyplayer.h"
#include "tests/support/monkeyshrinker.h"
#include "tests/support/monkeywatchdog.h"
#include "tests/support/windowtestmain.h"

#include "ui/calculatorwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <optional>

// Random user actions by the thousand on the real window, with the window's rules checked after
// every one. A few fixed seeds run by default; for a longer run set ZMR_MONKEY_SEEDS (how many
// seeds, from ZMR_MONKEY_FIRST_SEED on) and ZMR_MONKEY_ACTIONS (actions per seed). A crash or a
// hang names its seed and action; that seed with ZMR_MONKEY_ACTIONS set to the action replays it.
class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void actionsDescribeThemselves();
    void shortestFailures_data();
    void shortestFailures();
    void randomUse_data();
    void randomUse();
};

namespace {

using Boxes = MonkeyPlayer::Boxes;

struct RunFailure {
    // The action after which the check failed; -1 before the first.
    int index;
    MonkeyChecks::Failure failure;
};

struct RunStats {
    qsizetype messages = 0;
    int activeBoxes = 0;
};

int Setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns at every message box and menu it shows.
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

// Plays actions on a fresh window and checks it after each; the first failure, if any.
std::optional<RunFailure> Run(const std::vector<MonkeyAction> &actions, Boxes boxes, MonkeyWatchdog &watchdog,
                              const QString &label, RunStats *stats = nullptr)
{
    CalculatorWindow window;
    MonkeyPlayer player(window, boxes);
    // Without a window manager nothing activates a new window but the window itself.
    if (!ActiveWindow::Show(&window))
        return RunFailure{-1, {QStringLiteral("window"), QStringLiteral("the window did not become active")}};
    MonkeyChecks checks;
    if (auto failure = checks.Check(window))
        return RunFailure{-1, *failure};

    qsizetype faults = 0;
    for (int i = 0; i < int(actions.size()); ++i) {
        const MonkeyAction &action = actions[std::size_t(i)];
        watchdog.Arm(QStringLiteral("%1, action %2 (%3)").arg(label).arg(i + 1).arg(action.Describe()).toStdString());
        player.Play(action);
        std::optional<MonkeyChecks::Failure> failure;
        if (player.BoxFaults().size() > faults)
            failure = MonkeyChecks::Failure{QStringLiteral("message box"), player.BoxFaults().back()};
        else if (QApplication::activeWindow() != &window)
            failure = MonkeyChecks::Failure{QStringLiteral("window"),
                                            QStringLiteral("the window is not active after the action")};
        else
            failure = checks.Check(window);
        watchdog.Disarm();
        if (failure)
            return RunFailure{i, *failure};
    }
    if (stats)
        *stats = {player.Messages().size(), player.ActiveBoxes()};
    return std::nullopt;
}

std::vector<MonkeyAction> Parsed(const QStringList &lines)
{
    std::vector<MonkeyAction> actions;
    for (const QString &line : lines) {
        const std::optional<MonkeyAction> action = MonkeyAction::Parse(line);
        if (!action)
            qFatal("Not an action: %s", qPrintable(line));
        actions.push_back(*action);
    }
    return actions;
}

} // namespace

void TestMonkey::initTestCase()
{
    defaultHandler = qInstallMessageHandler(QuietHandler);
}

// A failure prints the shortest list as text, which shortestFailures reads back.
void TestMonkey::actionsDescribeThemselves()
{
    for (const MonkeyAction &action : MonkeyAction::Script(7, 5000)) {
        const QString line = action.Describe();
        const std::optional<MonkeyAction> parsed = MonkeyAction::Parse(line);
        QVERIFY2(parsed, qPrintable(line));
        QCOMPARE(parsed->Describe(), line);
        QCOMPARE(parsed->text, action.text);
    }
}

// The shortest lists that failed in random runs, kept once their cause is understood.
void TestMonkey::shortestFailures_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("spaces pasted over a value")
        << QStringList{"click txtTimesDay", R"(paste "   " by Shift+Insert)", "key Return"};
    QTest::newRow("leading space of a restored value left alone") << QStringList{
        "click txtTimesDay", "key Backspace", "key Tab", "key End", "key Backspace", "key Backspace", "key Return"};
    QTest::newRow("input method text in a result box")
        << QStringList{"click txtBatteryLife", R"(paste "7" by input method commit)"};
    QTest::newRow("context menu of an entry whose click did not count")
        << QStringList{"click txtTXperUse",
                       R"(type "6")",
                       R"(type "6")",
                       "key Backspace",
                       "click txtTimesDay",
                       "key Backspace",
                       R"(context menu on txtTXperUse, then "Undo")"};
}

void TestMonkey::shortestFailures()
{
    QFETCH(QStringList, steps);
    MonkeyWatchdog watchdog(std::chrono::seconds(Setting("ZMR_MONKEY_HANG_SECONDS", 30)));
    for (const Boxes boxes : {Boxes::Hooked, Boxes::Real}) {
        const std::optional<RunFailure> failure = Run(Parsed(steps), boxes, watchdog, QTest::currentDataTag());
        if (failure)
            QFAIL(qPrintable(QStringLiteral("with %1 message boxes, after step %2: %3: %4")
                                 .arg(boxes == Boxes::Real ? "real" : "hooked")
                                 .arg(failure->index + 1)
                                 .arg(failure->failure.check, failure->failure.detail)));
    }
}

void TestMonkey::randomUse_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<Boxes>("boxes");

    const int seeds = Setting("ZMR_MONKEY_SEEDS", 3);
    const int first = Setting("ZMR_MONKEY_FIRST_SEED", 1);
    const int count = Setting("ZMR_MONKEY_ACTIONS", 5000);
    for (int seed = first; seed < first + seeds; ++seed)
        QTest::addRow("seed %d, %d actions, hooked messages", seed, count) << quint64(seed) << count << Boxes::Hooked;

    // The real box runs a modal loop of its own and takes the window's activation; a smaller part.
    const int boxSeeds = std::max(1, seeds / 10);
    const int boxCount = Setting("ZMR_MONKEY_BOX_ACTIONS", std::max(1, count / 3));
    for (int seed = 1000 + first; seed < 1000 + first + boxSeeds; ++seed)
        QTest::addRow("seed %d, %d actions, real message boxes", seed, boxCount)
            << quint64(seed) << boxCount << Boxes::Real;
}

void TestMonkey::randomUse()
{
    QFETCH(quint64, seed);
    QFETCH(int, count);
    QFETCH(Boxes, boxes);

    MonkeyWatchdog watchdog(std::chrono::seconds(Setting("ZMR_MONKEY_HANG_SECONDS", 30)));
    const std::vector<MonkeyAction> actions = MonkeyAction::Script(seed, count);
    const QString label = QStringLiteral("seed %1").arg(seed);

    QElapsedTimer clock;
    clock.start();
    RunStats stats;
    const std::optional<RunFailure> failure = Run(actions, boxes, watchdog, label, &stats);
    if (!failure) {
        qInfo("%d actions, %lld messages (%d real boxes active when dismissed), %lld ms", count,
              static_cast<long long>(stats.messages), stats.activeBoxes, static_cast<long long>(clock.elapsed()));
        return;
    }
    if (failure->index < 0)
        QFAIL(qPrintable(QStringLiteral("%1: %2").arg(failure->failure.check, failure->failure.detail)));

    qWarning().noquote() << QStringLiteral("%1: after action %2 (%3) %4: %5; shrinking...")
                                .arg(label)
                                .arg(failure->index + 1)
                                .arg(actions[std::size_t(failure->index)].Describe(), failure->failure.check,
                                     failure->failure.detail);
    const QString check = failure->failure.check;
    QString detail = failure->failure.detail;
    const auto replay = [&](const std::vector<MonkeyAction> &candidate) {
        const std::optional<RunFailure> again = Run(candidate, boxes, watchdog, label + QStringLiteral(" (shrinking)"));
        if (!again || again->index < 0 || again->failure.check != check)
            return -1;
        detail = again->failure.detail;
        return again->index;
    };
    std::vector<MonkeyAction> shortest(actions.begin(), actions.begin() + failure->index + 1);
    int replays = 0;
    shortest = MonkeyShrinker::Shrink(std::move(shortest), replay,
                                      std::chrono::seconds(Setting("ZMR_MONKEY_SHRINK_SECONDS", 120)), &replays);
    replay(shortest); // for the detail of the shortest list

    QString steps;
    for (const MonkeyAction &action : shortest)
        steps += QStringLiteral("\n    ") + action.Describe();
    QFAIL(qPrintable(
        QStringLiteral("%1: %2: %3\nShortest list that fails on a fresh window (from %4 actions, %5 replays):%6")
            .arg(label, check, detail)
            .arg(failure->index + 1)
            .arg(replays)
            .arg(steps)));
}

WINDOW_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
