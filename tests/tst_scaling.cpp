#include "tests/support/windowtestmain.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"
#include "ui/wrapbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRadioButton>
#include <QRegion>
#include <QSvgRenderer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Set by initMain: whether the scale factor came from outside this test.
bool factorGiven = false;

double Factor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

int Device(double logical)
{
    return static_cast<int>(std::lround(logical * Factor()));
}

// Pixels whose colour differs clearly from the background: text and lines, not the background.
bool IsInk(QRgb pixel, QColor background)
{
    return std::abs(qRed(pixel) - background.red()) > 80 || std::abs(qGreen(pixel) - background.green()) > 80
           || std::abs(qBlue(pixel) - background.blue()) > 80;
}

// The bounds of the ink within area (device pixels) that lies in visible (window pixels).
QRect InkBounds(const QImage &image, const QRect &area, const QRegion &visible, double factor, QColor background)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (visible.contains(QPoint(int((x + 0.5) / factor), int((y + 0.5) / factor)))
                && IsInk(image.pixel(x, y), background))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The chain of widgets from the window's child down to widget.
QList<const QWidget *> Chain(const QWidget *widget, const QWidget *window)
{
    QList<const QWidget *> chain;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        chain.prepend(w);
    return chain;
}

// Whether a lies above b in the window's stacking order.
bool IsAbove(const QWidget *a, const QWidget *b, const QWidget *window)
{
    const auto ca = Chain(a, window), cb = Chain(b, window);
    for (qsizetype i = 0; i < std::min(ca.size(), cb.size()); ++i) {
        if (ca[i] == cb[i])
            continue;
        const QObjectList siblings = ca[i]->parentWidget()->children();
        return siblings.indexOf(ca[i]) > siblings.indexOf(cb[i]);
    }
    return false;
}

// The part of a control that no control above it covers, in window pixels.
QRegion VisiblePart(const QWidget *control, const QWidget *window)
{
    const auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    QRegion visible(place(control));
    for (const QWidget *other : window->findChildren<QWidget *>())
        if (other->isVisible() && other != control && !Chain(control, window).contains(other)
            && IsAbove(other, control, window))
            visible -= place(other);
    return visible;
}

} // namespace

// The window on a screen with a scale factor: twice (or 1.5 times) as large, and as sharp.
class TestScaling : public QObject {
    Q_OBJECT

public:
    // The factor must be set before the application object exists. A run with a factor given
    // from outside (the other factors below) keeps it.
    static void initMain()
    {
        factorGiven = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
        if (!factorGiven)
            qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowScalesAsAWhole();
    void logoIsDrawnFromTheVectorArtwork();
    void iconIsDrawnAtTheScreenResolution();
    void textsScaleAndFitTheirBoxes();

    void otherFactors_data();
    void otherFactors();

private:
    // The window, at the screen's scale and at one device pixel per pixel.
    QImage Grab() const;
    QImage GrabUnscaled() const;
    QRect DeviceRect(const QWidget *control) const;

    std::unique_ptr<CalculatorWindow> window_;
};

void TestScaling::initTestCase()
{
    QVERIFY(Factor() > 0);
    window_ = std::make_unique<CalculatorWindow>();
    window_->View().SetMessageFunction([](const QString &text, const QString &) { QFAIL(qPrintable(text)); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Every control on show: the custom capacity entry and the battery saver box too.
    for (const char *option : {"optCustom", "optIntercom"}) {
        auto *button = window_->findChild<QAbstractButton *>(QString::fromLatin1(option));
        QVERIFY(button);
        button->click();
    }
    QTRY_VERIFY(window_->findChild<QWidget *>(QStringLiteral("ckbBatterySaver"))->isVisible());
    QTRY_VERIFY(window_->findChild<QWidget *>(QStringLiteral("txtCustom"))->isVisible());
    // The focus frame lies around a caption, to its box's edges; the checks look at the captions
    // themselves. The first option has the focus; leaving it runs no handler.
    if (QWidget *focus = QApplication::focusWidget()) {
        QCOMPARE(focus->objectName(), QStringLiteral("optZMR130"));
        focus->clearFocus();
    }
}

void TestScaling::cleanupTestCase()
{
    window_.reset();
}

QImage TestScaling::Grab() const
{
    return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage TestScaling::GrabUnscaled() const
{
    QImage image(window_->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    window_->render(&image);
    return image;
}

QRect TestScaling::DeviceRect(const QWidget *control) const
{
    const QRect r(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
    return QRect(QPoint(Device(r.left()), Device(r.top())),
                 QPoint(Device(r.right() + 1) - 1, Device(r.bottom() + 1) - 1));
}

void TestScaling::windowScalesAsAWhole()
{
    // The layout stays in pixels; the screen makes each one Factor() device pixels.
    QCOMPARE(window_->size(), QSize(601, 372));
    QVERIFY(qFuzzyCompare(window_->windowHandle()->devicePixelRatio(), Factor()));
    QVERIFY(qFuzzyCompare(window_->devicePixelRatio(), Factor()));
    const QImage image = Grab();
    QCOMPARE(image.size(), QSize(Device(601), Device(372)));

    // The navy band and the white background lie where the layout puts them, at device scale.
    const QWidget *band = window_->findChild<QWidget *>(QStringLiteral("Label1"));
    QVERIFY(band);
    const QRect b = DeviceRect(band);
    QCOMPARE(QColor(image.pixel(b.left() + 1, b.top() + 1)), QColor(0, 0, 128));
    QCOMPARE(QColor(image.pixel(b.right() - 1, b.bottom() - 1)), QColor(0, 0, 128));
    QCOMPARE(QColor(image.pixel(b.left() - 2, b.top() + 1)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(b.left() + 1, b.top() - 2)), QColor(Qt::white));
}

void TestScaling::logoIsDrawnFromTheVectorArtwork()
{
    const QWidget *logo = window_->findChild<QWidget *>(QStringLiteral("Image1"));
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(216, 37));
    const QImage shown = Grab();
    const QPointF at = logo->mapTo(window_.get(), QPoint(0, 0));

    // The artwork drawn at the device size, and the same artwork drawn at its own size and then
    // enlarged: what a bitmap logo would look like. Both in the logo's place in the window.
    QSvgRenderer svg(QStringLiteral(":/zmr/logo.svg"));
    QVERIFY(svg.isValid());
    QImage sharp(shown.size(), QImage::Format_RGB32);
    sharp.fill(Qt::white);
    {
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(at * Factor(), QSizeF(svg.defaultSize()) * Factor()));
    }
    QImage small(window_->size(), QImage::Format_RGB32);
    small.fill(Qt::white);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(at, QSizeF(svg.defaultSize())));
    }
    const QImage enlarged = small.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Compared where the logo is not covered (the title label lies above its left end).
    const QRegion visible = VisiblePart(logo, window_.get());
    const QRect area = DeviceRect(logo);
    double toSharp = 0, toEnlarged = 0, apart = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!visible.contains(QPoint(int((x + 0.5) / Factor()), int((y + 0.5) / Factor()))))
                continue;
            const auto difference = [](QRgb p, QRgb q) {
                return (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)))
                       / 3.0;
            };
            toSharp += difference(shown.pixel(x, y), sharp.pixel(x, y));
            toEnlarged += difference(shown.pixel(x, y), enlarged.pixel(x, y));
            apart += difference(sharp.pixel(x, y), enlarged.pixel(x, y));
            ++count;
        }
    QVERIFY(count > area.width() * area.height() / 2);
    toSharp /= count, toEnlarged /= count, apart /= count;
    const QByteArray detail = QByteArray::number(toSharp) + " from the vector drawing, "
                              + QByteArray::number(toEnlarged) + " from the enlarged one, " + QByteArray::number(apart)
                              + " between them";
    if (Factor() != 1)
        QVERIFY2(apart > 2, detail.constData()); // the comparison can tell the two apart
    QVERIFY2(toSharp < 0.5, detail.constData());

    // The battery's outline, rows 8 and 9 of the artwork, crosses this column: every device row
    // it covers fully is solid black and every row it misses is white. Only a row it covers in
    // part (where the logo's place is not a whole device pixel) may be grey; an enlarged bitmap
    // would blur the rows around it.
    const int column = Device(at.x() + 170.5);
    const double top = at.y() * Factor();
    const double from = top + 8 * Factor(), to = top + 10 * Factor();
    int dark = 0;
    for (int y = int(top); y < int(top + 11 * Factor()); ++y) {
        const double covered = std::max(0.0, std::min<double>(y + 1, to) - std::max<double>(y, from));
        const int level = qGray(shown.pixel(column, y));
        const QByteArray row = "device row " + QByteArray::number(y) + ", grey level " + QByteArray::number(level);
        if (covered >= 1)
            QVERIFY2(level < 40, row.constData());
        else if (covered <= 0)
            QVERIFY2(level > 215, row.constData());
        dark += level < 40;
    }
    QVERIFY(dark >= int(2 * Factor()) - 1);
}

void TestScaling::iconIsDrawnAtTheScreenResolution()
{
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 48, 64}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), window_->devicePixelRatio());
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
        QCOMPARE(pixmap.size(), QSize(Device(size), Device(size)));
    }
}

void TestScaling::textsScaleAndFitTheirBoxes()
{
    const QImage scaled = Grab();
    const QImage unscaled = GrabUnscaled();
    int checked = 0;
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(control);
        auto *button = qobject_cast<QAbstractButton *>(control);
        auto *edit = qobject_cast<QLineEdit *>(control);
        if (!label && !button && !(edit && !edit->hasFrame()))
            continue;
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        ++checked;

        // Where the text goes: a button's caption lies right of its indicator.
        QRect caption = control->rect();
        if (auto *option = dynamic_cast<WrapButton<QRadioButton> *>(control))
            caption = option->CaptionRect();
        else if (auto *box = dynamic_cast<WrapButton<QCheckBox> *>(control))
            caption = box->CaptionRect();
        else
            QVERIFY2(!button, qPrintable(control->objectName()));
        caption.translate(control->mapTo(window_.get(), QPoint(0, 0)));
        const QRect device(QPoint(Device(caption.left()), Device(caption.top())),
                           QPoint(Device(caption.right() + 1) - 1, Device(caption.bottom() + 1) - 1));

        const QColor background = control->palette().color(edit ? QPalette::Base : QPalette::Window);
        const QRegion visible = VisiblePart(control, window_.get());
        const QRect ink = InkBounds(scaled, device, visible, Factor(), background);
        const QRect inkUnscaled = InkBounds(unscaled, caption, visible, 1, background);
        const QString where = QStringLiteral("%1: ink %2x%3 in %4x%5, unscaled %6x%7")
                                  .arg(control->objectName())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(device.width())
                                  .arg(device.height())
                                  .arg(inkUnscaled.width())
                                  .arg(inkUnscaled.height());
        QVERIFY2(!ink.isEmpty() && !inkUnscaled.isEmpty(), qPrintable(where));
        // Not cut: the text keeps off the box's edges (left-aligned text starts at the left one).
        QVERIFY2(ink.right() < device.right() && ink.top() > device.top() && ink.bottom() < device.bottom(),
                 qPrintable(where));
        // Drawn at the screen's resolution, not enlarged from a smaller one or left at its size.
        QVERIFY2(std::abs(ink.width() - Factor() * inkUnscaled.width())
                     <= 0.08 * Factor() * inkUnscaled.width() + 2 * Factor(),
                 qPrintable(where));
        QVERIFY2(std::abs(ink.height() - Factor() * inkUnscaled.height())
                     <= 0.15 * Factor() * inkUnscaled.height() + 2 * Factor(),
                 qPrintable(where));
    }
    QCOMPARE(checked, 8 + 24 + 4); // buttons, labels, result boxes
}

void TestScaling::otherFactors_data()
{
    QTest::addColumn<QString>("factor");
    QTest::newRow("1") << "1";
    QTest::newRow("1.5") << "1.5";
}

void TestScaling::otherFactors()
{
    if (factorGiven)
        QSKIP("this run has its scale factor given from outside");
    QFETCH(QString, factor);

    // The factor is read once per process: each one runs the checks above in a process of its own.
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("-platform"), QGuiApplication::platformName(), QStringLiteral("windowScalesAsAWhole"),
               QStringLiteral("logoIsDrawnFromTheVectorArtwork"), QStringLiteral("iconIsDrawnAtTheScreenResolution"),
               QStringLiteral("textsScaleAndFitTheirBoxes")});
    QVERIFY(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

WINDOW_TEST_MAIN(TestScaling)
#include "tst_scaling.moc"
