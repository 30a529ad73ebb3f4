#include "tests/support/activewindow.h"
#include "tests/support/windowtestmain.h"

#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include <memory>

// The window writes numbers with the user's regional decimal separator and never groups digits.
class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void resultsUseTheRegionalSeparator_data();
    void resultsUseTheRegionalSeparator();

private:
    // Sets the locale the window is built with, then shows it as the active window.
    bool Open(const QLocale &locale);
    QString Text(const char *name) const;
    // "optName" clicks an option; "txtName=digits" clicks into an entry, types and leaves it with Tab.
    void Do(const QString &step);

    QLocale original_;
    std::unique_ptr<CalculatorWindow> window_;
    QStringList messages_;
};

void TestLocale::initTestCase()
{
    original_ = QLocale();
}

void TestLocale::cleanup()
{
    window_.reset();
    QLocale::setDefault(original_);
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u'\n')));
}

bool TestLocale::Open(const QLocale &locale)
{
    messages_.clear();
    QLocale::setDefault(locale);
    window_ = std::make_unique<CalculatorWindow>();
    window_->View().SetMessageFunction([this](const QString &text, const QString &) { messages_ << text; });
    return ActiveWindow::Show(window_.get()) && QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
}

QString TestLocale::Text(const char *name) const
{
    return window_->findChild<QWidget *>(QString::fromLatin1(name))->property("text").toString();
}

void TestLocale::Do(const QString &step)
{
    const qsizetype equals = step.indexOf(u'=');
    QWidget *control = window_->findChild<QWidget *>(step.left(equals));
    QVERIFY2(control && control->isVisible(), qPrintable(step));
    QTest::mouseClick(control, Qt::LeftButton);
    if (equals < 0) {
        QTRY_VERIFY(static_cast<QAbstractButton *>(control)->isChecked());
        return;
    }
    QTRY_COMPARE(QApplication::focusWidget(), control);
    for (const QChar digit : step.mid(equals + 1))
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    QCOMPARE(static_cast<QLineEdit *>(control)->text(), step.mid(equals + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != control);
}

void TestLocale::resultsUseTheRegionalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("totalUse");
    QTest::addColumn<QString>("batteryLife");
    QTest::addColumn<QString>("transmissions");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale c = QLocale::c();
    const QStringList start;
    const QStringList intercom{"optIntercom"};
    const QStringList noUse{"txtTimesDay=0"};
    const QStringList longResponse{"txtRespondTime=20"};
    const QStringList bigBattery{"optCustom", "txtCustom=100000"};

    // Battery life and the total daily use pass through a text before the next step reads them
    // back: a separator that is written but not read would cut "2581,811" to 2581.
    QTest::newRow("de_DE start") << german << start << "14000"
                                 << "43"
                                 << "325,5"
                                 << "6510";
    QTest::newRow("de_DE intercom") << german << intercom << "14000"
                                    << "2581,8"
                                    << "5,4"
                                    << "108";
    QTest::newRow("de_DE no use") << german << noUse << "14000"
                                  << "19,2"
                                  << "729,1"
                                  << "0";
    QTest::newRow("de_DE response 20") << german << longResponse << "14000"
                                       << "48,9"
                                       << "286,2"
                                       << "5724";
    QTest::newRow("de_DE 100000 mAH") << german << bigBattery << "100000"
                                      << "43"
                                      << "2325,5"
                                      << "46510";
    QTest::newRow("fr_FR intercom") << french << intercom << "14000"
                                    << "2581,8"
                                    << "5,4"
                                    << "108";
    QTest::newRow("fr_FR 100000 mAH") << french << bigBattery << "100000"
                                      << "43"
                                      << "2325,5"
                                      << "46510";
    QTest::newRow("en_US start") << english << start << "14000"
                                 << "43"
                                 << "325.5"
                                 << "6510";
    QTest::newRow("en_US intercom") << english << intercom << "14000"
                                    << "2581.8"
                                    << "5.4"
                                    << "108";
    QTest::newRow("en_US 100000 mAH") << english << bigBattery << "100000"
                                      << "43"
                                      << "2325.5"
                                      << "46510";
    QTest::newRow("de_CH 100000 mAH") << swiss << bigBattery << "100000"
                                      << "43"
                                      << "2325.5"
                                      << "46510";
    // A separator of more than one byte in UTF-8 (U+066B).
    QTest::newRow("ar_EG intercom") << arabic << intercom << "14000"
                                    << "2581\u066B8"
                                    << "5\u066B4"
                                    << "108";
    QTest::newRow("C start") << c << start << "14000"
                             << "43"
                             << "325.5"
                             << "6510";
    QTest::newRow("C intercom") << c << intercom << "14000"
                                << "2581.8"
                                << "5.4"
                                << "108";
    QTest::newRow("C no use") << c << noUse << "14000"
                              << "19.2"
                              << "729.1"
                              << "0";
}

void TestLocale::resultsUseTheRegionalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, steps);
    QFETCH(QString, capacity);
    QFETCH(QString, totalUse);
    QFETCH(QString, batteryLife);
    QFETCH(QString, transmissions);

    QVERIFY(Open(locale));
    for (const QString &step : steps) {
        Do(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(Text("txtCapacity"), capacity);
    QCOMPARE(Text("txtTotalUse"), totalUse);
    QCOMPARE(Text("txtBatteryLife"), batteryLife);
    QCOMPARE(Text("txtTransmissions"), transmissions);
}

WINDOW_TEST_MAIN(TestLocale)
#include "tst_locale.moc"
