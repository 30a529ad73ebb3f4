#include "tests/support/windowtestmain.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// A dark desktop theme's colours: tinted, so that no grey of anti-aliased black text matches them.
const QColor ThemeWindow(36, 48, 64);
const QColor ThemeBase(20, 30, 44);
const QColor ThemeText(240, 224, 200);

// A dark desktop theme: light text on dark blue-grey, as many desktops offer.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window = ThemeWindow, base = ThemeBase, text = ThemeText;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(60, 60, 60));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(140, 140, 140));
    }
    return dark;
}

// The window's own colours.
const QColor WhiteColour(255, 255, 255);
const QColor BlackColour(0, 0, 0);
const QColor NavyColour(0, 0, 128);

int Distance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

// The window keeps its own white, black and navy under a dark desktop theme.
class TestDarkPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowKeepsItsColours_data();
    void windowKeepsItsColours();

private:
    QImage Grab() const;
    QRect Place(const char *name) const;
    // Counts the pixels of area whose colour is within tolerance of colour in every channel.
    int Count(const QImage &image, const QRect &area, QColor colour, int tolerance = 24) const;

    QPalette original_;
    QString originalStyle_;
    std::unique_ptr<CalculatorWindow> window_;
};

void TestDarkPalette::initTestCase()
{
    original_ = QApplication::palette();
    originalStyle_ = QApplication::style()->name();
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive));
}

void TestDarkPalette::cleanup()
{
    window_.reset();
    QApplication::setStyle(originalStyle_);
    QApplication::setPalette(original_);
}

QImage TestDarkPalette::Grab() const
{
    return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect TestDarkPalette::Place(const char *name) const
{
    const QWidget *control = window_->findChild<QWidget *>(QString::fromLatin1(name));
    return control ? QRect(control->mapTo(window_.get(), QPoint(0, 0)), control->size()) : QRect();
}

int TestDarkPalette::Count(const QImage &image, const QRect &area, QColor colour, int tolerance) const
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Distance(image.pixelColor(x, y), colour) <= tolerance;
    return count;
}

void TestDarkPalette::windowKeepsItsColours_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("themeFirst");

    // The theme in place before the window is built, or switched while it is open.
    QTest::newRow("Fusion, dark before") << "Fusion" << true;
    QTest::newRow("Fusion, dark after") << "Fusion" << false;
    QTest::newRow("Windows, dark before") << "Windows" << true;
}

void TestDarkPalette::windowKeepsItsColours()
{
    QFETCH(QString, style);
    QFETCH(bool, themeFirst);

    const auto applyTheme = [&] {
        QApplication::setStyle(style);
        QApplication::setPalette(DarkPalette());
    };
    if (themeFirst)
        applyTheme();
    window_ = std::make_unique<CalculatorWindow>();
    window_->View().SetMessageFunction([](const QString &text, const QString &) { QFAIL(qPrintable(text)); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    if (!themeFirst)
        applyTheme();
    QCOMPARE(QApplication::palette().color(QPalette::Window), ThemeWindow);

    // Every control's own colours: white behind black text, the band navy behind white.
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        const QPalette palette = control->palette();
        const bool band = control->objectName() == u"Label1";
        const bool title = control->objectName() == u"tolvane";
        const QByteArray name = control->objectName().toLatin1();
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), band ? NavyColour : WhiteColour);
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), band    ? WhiteColour
                                                                        : title ? NavyColour
                                                                                : BlackColour);
        if (qobject_cast<QLineEdit *>(control)) {
            QVERIFY2(palette.color(QPalette::Active, QPalette::Base) == WhiteColour, name.constData());
            QVERIFY2(palette.color(QPalette::Active, QPalette::Text) == BlackColour, name.constData());
            // The same when the window is not the active one.
            QVERIFY2(palette.color(QPalette::Inactive, QPalette::Base) == WhiteColour, name.constData());
            QVERIFY2(palette.color(QPalette::Inactive, QPalette::Text) == BlackColour, name.constData());
        }
        if (qobject_cast<QAbstractButton *>(control))
            QVERIFY2(palette.color(QPalette::Active, QPalette::ButtonText) == BlackColour
                         || palette.color(QPalette::Active, QPalette::WindowText) == BlackColour,
                     name.constData());
    }

    // And on screen.
    const QImage image = Grab();
    QCOMPARE(image.size(), window_->size() * window_->devicePixelRatio());
    const qreal dpr = window_->devicePixelRatio();
    const auto device = [dpr](const QRect &r) {
        return QRect(QPoint(int(r.left() * dpr), int(r.top() * dpr)),
                     QSize(int(r.width() * dpr), int(r.height() * dpr)));
    };
    // The window's background at its four corners and between the questions and the entries.
    for (const QPoint corner : {QPoint(1, 1), QPoint(image.width() - 2, 1), QPoint(1, image.height() - 2),
                                QPoint(image.width() - 2, image.height() - 2)})
        QCOMPARE(image.pixelColor(corner), WhiteColour);
    QCOMPARE(image.pixelColor(device(QRect(Place("Label6").right() + 20, Place("Label6").top(), 1, 1)).topLeft()),
             WhiteColour);

    // An entry: white inside, black digits; no dark theme colour anywhere in it.
    const QRect entry = device(Place("txtTimesDay")).adjusted(int(3 * dpr), int(3 * dpr), int(-3 * dpr), int(-3 * dpr));
    QVERIFY(Count(image, entry, WhiteColour) > entry.width() * entry.height() / 2);
    QVERIFY(Count(image, entry, BlackColour) > 0);
    QCOMPARE(Count(image, entry, ThemeBase, 3), 0);
    QCOMPARE(Count(image, entry, ThemeText, 3), 0);

    // A result box: black digits on white.
    const QRect result = device(Place("txtBatteryLife"));
    QVERIFY(Count(image, result, WhiteColour) > result.width() * result.height() / 2);
    QVERIFY(Count(image, result, BlackColour) > 0);

    // The band: navy with white text; the title: navy text on white; a question: black on white.
    const QRect band = device(Place("Label1"));
    QVERIFY(Count(image, band, NavyColour) > band.width() * band.height() / 2);
    QVERIFY(Count(image, band, WhiteColour) > 0);
    const QRect title = device(Place("tolvane"));
    QVERIFY(Count(image, title, WhiteColour) > title.width() * title.height() / 2);
    QVERIFY(Count(image, title, NavyColour) > 0);
    const QRect question = device(Place("Label6"));
    QVERIFY(Count(image, question, WhiteColour) > question.width() * question.height() / 2);
    QVERIFY(Count(image, question, BlackColour) > 0);

    // An option's caption: black on white, also where the theme would paint its buttons.
    const QRect option = device(Place("optAlkaline"));
    QVERIFY(Count(image, option, WhiteColour) > option.width() * option.height() / 2);
    QVERIFY(Count(image, option, BlackColour) > 0);
    QCOMPARE(Count(image, option, ThemeWindow, 3), 0);

    // No pixel of the window shows the theme's window, base or text colour.
    const QRect all = image.rect();
    for (const QColor theme : {ThemeWindow, ThemeBase, ThemeText})
        QCOMPARE(Count(image, all, theme, 3), 0);
}

WINDOW_TEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
