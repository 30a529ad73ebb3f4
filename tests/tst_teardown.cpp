// Windows going away and the program ending: a window hidden just after it painted waits for the
// compositor's answer to that frame (on Wayland; elsewhere it goes at once), and a window test
// ends with its own status and its whole report on every platform.

#include "tests/support/activewindow.h"
#include "tests/support/windowtestmain.h"

#include "ui/platform/framesettle.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

namespace {

// Set in the copy of this test that the status test starts: "fail" or "pass".
constexpr char ChildVariable[] = "ZMR_TEARDOWN_CHILD";

// Counts the paint events a window receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestTeardown : public QObject {
    Q_OBJECT

private slots:
    void statusAndReportSurvive_data();
    void statusAndReportSurvive();
    void childWithAWindow();
    void hidingWaitsForTheLastFrame();
};

void TestTeardown::statusAndReportSurvive_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("a failing test fails") << "fail" << 1 << "FAIL!  : TestTeardown::childWithAWindow() asked to fail";
    QTest::newRow("a passing test passes") << "pass" << 0 << "PASS   : TestTeardown::childWithAWindow()";
}

// The test program ends without Qt's teardown of a Wayland connection: what it reports and the
// status it ends with must still reach whoever runs it, and it must end at once.
void TestTeardown::statusAndReportSurvive()
{
    QFETCH(QString, outcome);
    QFETCH(int, status);
    QFETCH(QString, verdict);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), outcome);
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer took;
    took.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childWithAWindow")});
    QVERIFY(child.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(child.readAllStandardOutput());

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
    QVERIFY2(report.contains(verdict), qPrintable(report));
    // The last line of the report, written just before the end.
    QVERIFY2(report.contains(QStringLiteral("********* Finished testing of TestTeardown *********")),
             qPrintable(report));
    QVERIFY2(took.elapsed() < 30000, qPrintable(QString::number(took.elapsed())));
}

// Run only as the child of the test above, with a window open until its end.
void TestTeardown::childWithAWindow()
{
    const QByteArray outcome = qgetenv(ChildVariable);
    if (outcome.isEmpty())
        QSKIP("run by statusAndReportSurvive in a child process");
    QWidget window;
    const auto settled = qScopeGuard([&window] { FrameSettle::BeforeHide(&window); });
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update();
    if (outcome == "fail")
        QFAIL("asked to fail");
}

// A window that has just painted hides only once the compositor has answered that frame, and
// the wait itself paints nothing more. Where no frame answers are awaited it returns at once.
void TestTeardown::hidingWaitsForTheLastFrame()
{
    QWidget window;
    window.resize(200, 100);
    QVERIFY(ActiveWindow::Show(&window));
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.repaint();
    QCOMPARE(counter.paints, 1);

    bool eventsRan = false;
    QTimer::singleShot(0, &window, [&eventsRan] { eventsRan = true; });
    QElapsedTimer took;
    took.start();
    FrameSettle::BeforeHide(&window);
    const qint64 elapsed = took.elapsed();
    window.hide();

    QCOMPARE(counter.paints, 1);
    if (ActiveWindow::OnWayland()) {
        // It waited, with the event loop running, and the answer came before the time allowed
        // for a compositor that never answers.
        QVERIFY(eventsRan);
        QVERIFY2(elapsed < 250, qPrintable(QString::number(elapsed)));
    } else {
        QVERIFY(!eventsRan);
    }
}

WINDOW_TEST_MAIN(TestTeardown)
#include "tst_teardown.moc"
