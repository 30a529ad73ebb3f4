// The window as built against its design: every control's place, texts, fonts and colours,
// the stacking, the window itself, the focus order, the start-up results, that every text fits,
// and the over-a-day message in a real message box.

#include "tests/support/activewindow.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include "core/calcstate.h"
#include "layout/layout.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"
#include "ui/resultbox.h"
#include "ui/wrapbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The design measures in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
int Px(int twips)
{
    return qRound(twips / 15.0);
}

int PointsToPixels(double points)
{
    return qRound(points * 96.0 / 72.0);
}

enum class Type { TextBox, Label, Frame, Option, CheckBox, Picture };
enum class Face { Regular, Bold, Band, Title };

enum Other : unsigned {
    IsReadOnly = 1u << 0,
    Borderless = 1u << 1,
    IsCentred = 1u << 2,
    IsHidden = 1u << 3,
    IsSelected = 1u << 4,
};
constexpr unsigned ResultBoxes = IsReadOnly | Borderless | IsCentred;

constexpr QRgb WhiteRgb = 0xffffffff;
constexpr QRgb BlackRgb = 0xff000000;
constexpr QRgb NavyRgb = 0xff000080;

// One control as the design draws it: place and size in twips within its container ("" for
// the window), and the text it shows once the window has started (the start-up calculation
// writes the three results over the design's "325.5").
struct Designed {
    const char *name;
    Type kind;
    const char *in;
    int left, top, width, height;
    const char *text;
    const char *tooltip;
    Face face;
    QRgb back, fore;
    unsigned other;
};

// From the top of the stacking order down, as designed.
// clang-format off
const Designed Design[] = {
    {"txtTotalUse", Type::TextBox, "", 1680, 5280, 735, 285, "43", "", Face::Regular, WhiteRgb, BlackRgb, ResultBoxes},
    {"txtCapacity", Type::TextBox, "", 1680, 5040, 735, 285, "14000", "", Face::Regular, WhiteRgb, BlackRgb, ResultBoxes},
    {"txtTransmissions", Type::TextBox, "", 6840, 5280, 735, 285, "6510", "", Face::Regular, WhiteRgb, BlackRgb, ResultBoxes},
    {"txtBatteryLife", Type::TextBox, "", 6840, 5040, 735, 285, "325.5", "", Face::Regular, WhiteRgb, BlackRgb, ResultBoxes},
    {"txtAvgRXTime", Type::TextBox, "", 5760, 4320, 855, 285, "2", "1 - 255 seconds", Face::Regular, WhiteRgb, BlackRgb, IsCentred},
    {"txtAvgTXTime", Type::TextBox, "", 5760, 3960, 855, 285, "5", "1 - 255 seconds", Face::Regular, WhiteRgb, BlackRgb, IsCentred},
    {"txtTXperUse", Type::TextBox, "", 5760, 3600, 855, 285, "2", "1 - 20 times", Face::Regular, WhiteRgb, BlackRgb, IsCentred},
    {"txtRespondTime", Type::TextBox, "", 5760, 2880, 855, 285, "10", "1 - 255 seconds", Face::Regular, WhiteRgb, BlackRgb, IsCentred},
    {"txtTimesDay", Type::TextBox, "", 5760, 2520, 855, 285, "10", "1 - 100 times per day", Face::Regular, WhiteRgb, BlackRgb, IsCentred},
    {"Frame3", Type::Frame, "", 5160, 1680, 3615, 700, "", "", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"ckbBatterySaver", Type::CheckBox, "Frame3", 2040, 360, 1335, 255, "Battery Saver", "Battery Saver increases battery life with Intercom operation", Face::Regular, WhiteRgb, BlackRgb, IsHidden},
    {"optIntercom", Type::Option, "Frame3", 2040, 150, 1455, 195, "Intercom", "Callbox is on all the time", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"optTurnoff", Type::Option, "Frame3", 120, 150, 1575, 195, "Auto Turn-Off", "Push-to-talk button must be pushed to turn Callbox on", Face::Regular, WhiteRgb, BlackRgb, IsSelected},
    {"Frame2", Type::Frame, "", 2400, 1080, 6375, 615, "", "", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"txtCustom", Type::TextBox, "Frame2", 4440, 200, 855, 285, "10000", "1000 - 100,000 mAH", Face::Regular, WhiteRgb, BlackRgb, IsHidden | IsCentred},
    {"optCustom", Type::Option, "Frame2", 3000, 120, 1575, 435, "Custom Battery", "Select to specify battery capacity", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"optAlkaline", Type::Option, "Frame2", 120, 120, 1215, 435, "14,000 mAH Alkaline", "Typical D-cell Alkaline battery", Face::Regular, WhiteRgb, BlackRgb, IsSelected},
    {"optNiCd", Type::Option, "Frame2", 1680, 120, 1095, 435, "5000 mAH NiCd", "Typical D-cell NiCd battery", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"lblCustom", Type::Label, "Frame2", 5400, 240, 495, 255, "mAH", "", Face::Regular, WhiteRgb, BlackRgb, IsHidden},
    {"radio", Type::Frame, "", 2400, 720, 6375, 375, "", "", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"optZMR270", Type::Option, "radio", 1680, 120, 975, 195, "ZMR-270", "Includes QN and Canada models", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"optZMR130", Type::Option, "radio", 120, 120, 975, 195, "ZMR-130", "Includes QN and Canada models", Face::Regular, WhiteRgb, BlackRgb, IsSelected},
    {"Label1", Type::Label, "", 120, 4680, 8775, 255, "Calculated Battery Life", "", Face::Band, NavyRgb, WhiteRgb, IsCentred},
    {"Label21", Type::Label, "", 7560, 5280, 1215, 255, "Transmissions", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label20", Type::Label, "", 7560, 5040, 495, 255, "Days", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label19", Type::Label, "", 2400, 5280, 495, 255, "mAH", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label18", Type::Label, "", 2400, 5040, 495, 255, "mAH", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label17", Type::Label, "", 6720, 4320, 855, 255, "seconds", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label16", Type::Label, "", 6720, 3960, 855, 255, "seconds", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"seconds", Type::Label, "", 6720, 2880, 855, 255, "seconds", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label15", Type::Label, "", 4920, 5280, 1815, 255, "Total Transmissions:", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label14", Type::Label, "", 4920, 5040, 1815, 255, "Battery Life:", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label13", Type::Label, "", 120, 5280, 1455, 255, "Total Daily Use:", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label12", Type::Label, "", 120, 5040, 1575, 255, "Battery Capacity:", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label11", Type::Label, "", 120, 4320, 5415, 255, "8.  What is the average length of each response message?", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label10", Type::Label, "", 120, 3960, 5415, 255, "7.  What is the average length of each transmission?", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label9", Type::Label, "", 120, 3600, 5655, 255, "6.  How many times will the Callbox transmit each time it is used?", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label8", Type::Label, "", 480, 3120, 5175, 495, "IMPORTANT:  The ZMR Reset Time must be programmed to allow for the response time if it is greater than 10 seconds.", "", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"Label7", Type::Label, "", 120, 2880, 5415, 255, "5.  How long does it take to respond to a call from the Callbox?", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label6", Type::Label, "", 120, 2520, 4575, 255, "4.  How many times per day will the Callbox be used?", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label5", Type::Label, "", 480, 2040, 4575, 255, "NOTE:  Battery Saver has no effect when Auto Turn-Off is used.", "", Face::Regular, WhiteRgb, BlackRgb, 0},
    {"Label4", Type::Label, "", 120, 1800, 4575, 255, "3.  Select Automatic Turn-Off or Intercom operation.", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label3", Type::Label, "", 120, 1200, 4575, 255, "2.  Select a battery.", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"Label2", Type::Label, "", 120, 840, 4575, 255, "1.  Select a radio model.", "", Face::Bold, WhiteRgb, BlackRgb, 0},
    {"tolvane", Type::Label, "", 120, 120, 5535, 375, "Tolvane 4-Series Wireless Callbox", "", Face::Title, WhiteRgb, NavyRgb, 0},
    {"Image1", Type::Picture, "", 5520, 80, 3240, 555, "", "", Face::Regular, WhiteRgb, BlackRgb, 0},
};
// clang-format on

const Designed *FindDesigned(const QString &name)
{
    for (const Designed &d : Design)
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

// The design's fonts, "MS Sans Serif" 8.25 pt, bold or not, the band's 9.75 pt bold and the
// title's "Arial Black" 14.25 pt, with the families that stand in for them on this system.
struct FontDesign {
    QStringList families;
    double points;
    int weight;
};

FontDesign FontOf(Face face)
{
    switch (face) {
    case Face::Regular:
        return {{"Liberation Sans Narrow", "Arial Narrow"}, 8.25, QFont::Normal};
    case Face::Bold:
        return {{"Liberation Sans", "Arial"}, 8.25, QFont::Bold};
    case Face::Band:
        return {{"Liberation Sans", "Arial"}, 9.75, QFont::Bold};
    case Face::Title:
        return {{"Liberation Sans", "Arial"}, 14.25, QFont::Bold};
    }
    return {};
}

bool IsType(const QWidget *w, Type kind)
{
    switch (kind) {
    case Type::TextBox:
        // Entries are line edits; the read-only result boxes are selectable labels.
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const ResultBox *>(w);
    case Type::Label:
        return qobject_cast<const QLabel *>(w);
    case Type::Frame:
        return w->metaObject() == &QFrame::staticMetaObject;
    case Type::Option:
        return dynamic_cast<const WrapButton<QRadioButton> *>(w);
    case Type::CheckBox:
        return dynamic_cast<const WrapButton<QCheckBox> *>(w);
    case Type::Picture:
        return !qobject_cast<const QFrame *>(w) && !qobject_cast<const QAbstractButton *>(w)
               && !qobject_cast<const QLineEdit *>(w);
    }
    return false;
}

QString TextOf(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

QString ColourName(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Whether the picture holds a pixel close to the colour: text is drawn with smoothed edges,
// but its strokes reach the full colour.
bool HasPixelNear(const QImage &image, QRgb colour, int tolerance = 40)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= tolerance && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
                && qAbs(qBlue(p) - qBlue(colour)) <= tolerance)
                return true;
        }
    return false;
}

// The control as it paints, at its own pixels regardless of the screen's scale.
QImage Picture(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image);
    return image;
}

// A point of the control that only its background covers.
QPoint BackgroundPoint(const QWidget *w, Type kind)
{
    switch (kind) {
    case Type::TextBox:
        return {3, w->height() / 2};
    case Type::Frame:
        return {w->width() - 3, w->height() - 3};
    default:
        return {w->width() - 1, w->height() - 1};
    }
}

// Where a line edit draws its text: the contents less the edit's own margins of two pixels
// left and right and one above and below.
QRect TextArea(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

int LineCount(const QFont &font, const QString &text, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Where the design puts the control, in pixels of the window's client area.
QRect DesignedRect(const Designed &d)
{
    QRect rect(Px(d.left), Px(d.top), Px(d.width), Px(d.height));
    if (*d.in)
        rect.translate(DesignedRect(*FindDesigned(QString::fromLatin1(d.in))).topLeft());
    return rect;
}

// Whether the design stacks a control over the given one at this point of the window: in the
// same container, labels and the picture lie below everything else, and otherwise the earlier
// in the design lies above the later.
bool DesignedCovered(const Designed &d, const QPoint &point)
{
    const auto lower = [](const Designed &c) { return c.kind == Type::Label || c.kind == Type::Picture; };
    for (const Designed &other : Design) {
        if (&other == &d)
            continue;
        if (qstrcmp(other.in, d.in) != 0 || !DesignedRect(other).contains(point))
            continue;
        if (lower(other) == lower(d) ? &other < &d : lower(d))
            return true;
    }
    return false;
}

// The controls of a container as it stacks them, bottom first.
QStringList StackOf(const QWidget *container)
{
    QStringList names;
    for (const QObject *child : container->children())
        if (child->isWidgetType() && FindDesigned(child->objectName()))
            names << child->objectName();
    return names;
}

// What a message box showed.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    bool hasOk;
};

// Records each message box that opens and dismisses it with its OK button, as a user would.
class MessageDismisser {
public:
    MessageDismisser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    QList<ShownMessage> shown;

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (dismissing_ || !box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        // The box may wait for its last frame while it is answered, and this timer keeps firing.
        const QScopedValueRollback answering(dismissing_, true);
        if (box != last_) {
            last_ = box;
            polls_ = 0;
            const QList<QAbstractButton *> buttons = box->buttons();
            shown.append({box->windowTitle(), box->text(), box->icon(), static_cast<int>(buttons.size()),
                          box->button(QMessageBox::Ok) != nullptr});
        }
        // A box whose button does not close it must not hold the test up.
        if (++polls_ > 300) {
            box->done(0);
            return;
        }
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (!ok && !box->buttons().isEmpty())
            ok = box->buttons().constFirst();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
    int polls_ = 0;
    bool dismissing_ = false;
};

// Counts focus moves into and out of a control, leaving out those that only follow the window
// being activated or deactivated.
class FocusMoves : public QObject {
public:
    explicit FocusMoves(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // A compositor may hand the keyboard to a message box before it is the active
            // window (weston does): the focus then goes to the box and back with an ordinary
            // reason, and that is no move between the window's controls.
            const QWidget *next = QApplication::focusWidget();
            if (event->type() == QEvent::FocusOut && next
                && next->window() != static_cast<QWidget *>(watched)->window()) {
                away_ = true;
                return false;
            }
            if (event->type() == QEvent::FocusIn && away_) {
                away_ = false;
                return false;
            }
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ++count;
        }
        return false;
    }

private:
    bool away_ = false;
};

QString FocusName()
{
    const QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void controlAsDesigned_data();
    void controlAsDesigned();
    void everyDesignedControlIsBuilt();
    void stackingOrder();
    void overlapsShowTheUpperControl();
    void window();
    void windowCentredOnScreen();
    void focusAtStart();
    void activeWhenShown();
    void tabOrder_data();
    void tabOrder();
    void resultBoxesTakeClickFocus();
    void startUpResults();
    void captionFits_data();
    void captionFits();
    void numberFits_data();
    void numberFits();
    void overDayMessage();
    void windowTitleBarButtons_data();
    void windowTitleBarButtons();
    void boxTitleBarButtons_data();
    void boxTitleBarButtons();
};

void TestWindow::controlAsDesigned_data()
{
    QTest::addColumn<Ctl>("id");
    for (const ControlLayout &c : Layout::Controls())
        QTest::newRow(c.name) << c.id;
}

void TestWindow::controlAsDesigned()
{
    QFETCH(Ctl, id);
    // Shown, so that every control is polished as the user sees it; what is checked here does
    // not depend on the window system having mapped it yet.
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    window.show();

    QWidget *w = window.Control(id);
    QVERIFY(w);
    const Designed *d = FindDesigned(w->objectName());
    QVERIFY2(d, qPrintable(QStringLiteral("no control \"%1\" in the design").arg(w->objectName())));
    QCOMPARE(window.findChildren<QWidget *>(QString::fromLatin1(d->name)).size(), 1);

    QVERIFY2(IsType(w, d->kind), w->metaObject()->className());
    const QWidget *container = *d->in ? window.findChild<QWidget *>(QString::fromLatin1(d->in)) : &window;
    QVERIFY(container);
    QCOMPARE(w->parentWidget(), container);
    QCOMPARE(w->geometry(), QRect(Px(d->left), Px(d->top), Px(d->width), Px(d->height)));
    QCOMPARE(TextOf(w), QString::fromUtf8(d->text));
    QCOMPARE(w->toolTip(), QString::fromUtf8(d->tooltip));
    QCOMPARE(w->isHidden(), bool(d->other & IsHidden));

    if (d->kind != Type::Picture) {
        const FontDesign font = FontOf(d->face);
        const QFontInfo info(w->font());
        QVERIFY2(
            font.families.contains(info.family()),
            qPrintable(
                QStringLiteral("font family %1, expected one of %2").arg(info.family(), font.families.join(", "))));
        QCOMPARE(info.pixelSize(), PointsToPixels(font.points));
        QCOMPARE(info.bold(), font.weight >= QFont::Bold);
        QCOMPARE(info.weight() >= QFont::Black, font.weight >= QFont::Black);
        QVERIFY(!info.italic());
    }

    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(edit->isReadOnly(), bool(d->other & IsReadOnly));
        QCOMPARE(edit->hasFrame(), !(d->other & Borderless));
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask,
                 (d->other & IsCentred) ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    if (auto *box = qobject_cast<ResultBox *>(w)) {
        QVERIFY(d->other & IsReadOnly);
        QVERIFY(d->other & Borderless);
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QVERIFY(!(box->textInteractionFlags() & Qt::TextEditable));
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 (d->other & IsCentred) ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(button->isChecked(), bool(d->other & IsSelected));

    if (d->kind == Type::Picture)
        return;

    // The colour roles the control paints with, then the colours it really paints.
    const bool edit = d->kind == Type::TextBox;
    const QPalette::ColorRole backRole = edit ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole foreRole = edit ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(ColourName(w->palette().color(backRole).rgb()), ColourName(d->back));
    QCOMPARE(ColourName(w->palette().color(foreRole).rgb()), ColourName(d->fore));
    if (d->kind == Type::Label || d->kind == Type::Frame)
        QVERIFY(w->autoFillBackground());

    const QImage image = Picture(w);
    const QPoint at = BackgroundPoint(w, d->kind);
    QCOMPARE(ColourName(image.pixel(at)), ColourName(d->back));
    if (*d->text)
        QVERIFY2(HasPixelNear(image, d->fore),
                 qPrintable(QStringLiteral("no text drawn in %1").arg(ColourName(d->fore))));
}

void TestWindow::everyDesignedControlIsBuilt()
{
    WindowTest shown;
    for (const Designed &d : Design) {
        auto *w = shown.Window().findChild<QWidget *>(QString::fromLatin1(d.name));
        QVERIFY2(w, d.name);
    }
    QCOMPARE(Layout::Controls().size(), std::size(Design));
    QCOMPARE(shown.Window().objectName(), QStringLiteral("Tolvane"));
}

void TestWindow::stackingOrder()
{
    // Within each container: text boxes, frames, option buttons and the check box in the
    // design's order from the top, then the labels and the picture, again from the top.
    WindowTest shown;
    for (const char *in : {"", "Frame3", "Frame2", "radio"}) {
        QStringList expected;
        for (const bool lower : {false, true})
            for (const Designed &d : Design)
                if (qstrcmp(d.in, in) == 0 && (d.kind == Type::Label || d.kind == Type::Picture) == lower)
                    expected.prepend(QString::fromLatin1(d.name));
        const QWidget *container = *in ? shown.Window().findChild<QWidget *>(QString::fromLatin1(in)) : &shown.Window();
        QVERIFY(container);
        QCOMPARE(StackOf(container), expected);
    }
}

void TestWindow::overlapsShowTheUpperControl()
{
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    QStringList messages;
    window.View().SetMessageFunction([&](const QString &, const QString &title) { messages << title; });

    // txtCustom shows with the custom battery.
    QTest::mouseClick(window.Control(Ctl::optCustom), Qt::LeftButton);
    QTRY_VERIFY(window.Control(Ctl::txtCustom)->isVisible());

    struct Overlap {
        Ctl upper, lower;
    };
    for (const auto [upper, lower] :
         {Overlap{Ctl::txtCustom, Ctl::optCustom}, Overlap{Ctl::txtTotalUse, Ctl::txtCapacity},
          Overlap{Ctl::txtTransmissions, Ctl::txtBatteryLife}, Overlap{Ctl::tolvane, Ctl::Image1},
          Overlap{Ctl::radio, Ctl::Label2}, Overlap{Ctl::Frame2, Ctl::Label3}, Overlap{Ctl::txtCapacity, Ctl::Label12},
          Overlap{Ctl::txtTXperUse, Ctl::Label9}, Overlap{Ctl::Label8, Ctl::Label7},
          Overlap{Ctl::Label9, Ctl::Label8}}) {
        QWidget *top = window.Control(upper);
        QWidget *below = window.Control(lower);
        const QRect a(top->mapTo(&window, QPoint()), top->size());
        const QRect b(below->mapTo(&window, QPoint()), below->size());
        const QRect both = a & b;
        QVERIFY2(!both.isEmpty(), qPrintable(top->objectName() + " does not overlap " + below->objectName()));
        const QPoint point = both.center();
        QWidget *hit = window.childAt(point);
        QVERIFY2(hit && (hit == top || top->isAncestorOf(hit)),
                 qPrintable(QStringLiteral("at %1,%2 %3 shows, not %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(hit ? hit->objectName() : QStringLiteral("nothing"), top->objectName())));
    }
    QCOMPARE(messages, QStringList());
}

void TestWindow::window()
{
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());

    QCOMPARE(window.windowTitle(), QStringLiteral("ZMR Battery Life Calculator"));
    const QSize client(Px(9015), Px(5580));
    QCOMPARE(client, QSize(601, 372));
    QCOMPARE(window.size(), client);
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    QCOMPARE(window.windowHandle()->minimumSize(), client);
    QCOMPARE(window.windowHandle()->maximumSize(), client);

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));

    // The white of the window itself, where no control covers it.
    QCOMPARE(ColourName(window.palette().color(QPalette::Window).rgb()), ColourName(WhiteRgb));
    QVERIFY(window.autoFillBackground());
    const QPoint bare(window.width() - 3, window.height() - 3);
    QCOMPARE(window.childAt(bare), nullptr);
    QCOMPARE(ColourName(Picture(&window).pixel(bare)), ColourName(WhiteRgb));

    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.windowIcon().pixmap(32).isNull());

    // The logo: a 216 x 37 picture at its own size in the picture box.
    QWidget *logo = window.Control(Ctl::Image1);
    QCOMPARE(logo->size(), QSize(216, 37));
    const QSvgRenderer artwork(QStringLiteral(":/zmr/logo.svg"));
    QVERIFY(artwork.isValid());
    QCOMPARE(artwork.defaultSize(), QSize(216, 37));
    const QImage drawn = Picture(logo);
    const auto inked = [&](int x0, int x1) {
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0 && drawn.pixel(x, y) != WhiteRgb)
                    return true;
        return false;
    };
    QVERIFY(inked(0, 108));
    QVERIFY(inked(108, 216));
}

void TestWindow::windowCentredOnScreen()
{
    if (ActiveWindow::OnWayland())
        QSKIP("Wayland lets no program place its window: the compositor chooses where it opens");
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    const QRect available = window.screen()->availableGeometry();
    const QPointF screenCentre(available.x() + available.width() / 2.0, available.y() + available.height() / 2.0);
    const auto offCentre = [&] {
        const QRect frame = window.frameGeometry();
        const QPointF centre(frame.x() + frame.width() / 2.0, frame.y() + frame.height() / 2.0);
        return std::max(qAbs(centre.x() - screenCentre.x()), qAbs(centre.y() - screenCentre.y()));
    };
    // A window manager frames and places the window after it shows.
    QTRY_VERIFY2(offCentre() <= 2.0, qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                                    .arg(window.frameGeometry().x())
                                                    .arg(window.frameGeometry().y())
                                                    .arg(window.frameGeometry().width())
                                                    .arg(window.frameGeometry().height())
                                                    .arg(available.width())
                                                    .arg(available.height())));
    QCOMPARE(window.size(), QSize(601, 372));
}

void TestWindow::focusAtStart()
{
    WindowTest shown;
    QVERIFY(shown.ShowActive());
    QTRY_COMPARE(FocusName(), QStringLiteral("optZMR130"));
}

// Shown as the program shows it, with nobody asking for the activation: the window gets the
// keyboard on every window system, an X server without a window manager included.
void TestWindow::activeWhenShown()
{
    CalculatorWindow window;
    window.show();
    QVERIFY(ActiveWindow::Wait(&window));
    QTRY_COMPARE(FocusName(), QStringLiteral("optZMR130"));
    auto *times = static_cast<QLineEdit *>(window.Control(Ctl::txtTimesDay));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, times->mapTo(&window, times->rect().center()));
    QCOMPARE(FocusName(), QStringLiteral("txtTimesDay"));
    QCOMPARE(times->selectedText(), QStringLiteral("10"));
    QTest::keyClick(times, Qt::Key_2);
    QCOMPARE(times->text(), QStringLiteral("2"));
}

void TestWindow::tabOrder_data()
{
    QTest::addColumn<std::optional<Ctl>>("select");
    QTest::addColumn<QStringList>("cycle");
    const QStringList entries{"txtTimesDay", "txtRespondTime", "txtTXperUse", "txtAvgTXTime", "txtAvgRXTime"};
    QTest::newRow("start") << std::optional<Ctl>() << (QStringList{"optZMR130", "optAlkaline", "optTurnoff"} + entries);
    QTest::newRow("ZMR-270") << std::optional<Ctl>(Ctl::optZMR270)
                             << (QStringList{"optZMR270", "optAlkaline", "optTurnoff"} + entries);
    QTest::newRow("NiCd") << std::optional<Ctl>(Ctl::optNiCd)
                          << (QStringList{"optZMR130", "optNiCd", "optTurnoff"} + entries);
    QTest::newRow("custom") << std::optional<Ctl>(Ctl::optCustom)
                            << (QStringList{"optZMR130", "optCustom", "txtCustom", "optTurnoff"} + entries);
    QTest::newRow("intercom") << std::optional<Ctl>(Ctl::optIntercom)
                              << (QStringList{"optZMR130", "optAlkaline", "optIntercom", "ckbBatterySaver"} + entries);
}

void TestWindow::tabOrder()
{
    QFETCH(std::optional<Ctl>, select);
    QFETCH(QStringList, cycle);
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    QStringList messages;
    window.View().SetMessageFunction([&](const QString &, const QString &title) { messages << title; });
    QTRY_COMPARE(FocusName(), QStringLiteral("optZMR130"));

    if (select) {
        QWidget *option = window.Control(*select);
        QTest::mouseClick(option, Qt::LeftButton);
        QTRY_VERIFY(static_cast<QAbstractButton *>(option)->isChecked());
        QTRY_COMPARE(FocusName(), option->objectName());
    }

    // Round the window once forwards from the current control, then once backwards.
    const int start = static_cast<int>(cycle.indexOf(FocusName()));
    QVERIFY2(start >= 0, qPrintable(FocusName()));
    const int count = static_cast<int>(cycle.size());
    for (int step = 1; step <= count; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(FocusName(), cycle.at((start + step) % count));
    }
    for (int step = 1; step <= count; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(FocusName(), cycle.at(((start - step) % count + count) % count));
    }
    QCOMPARE(messages, QStringList());
}

void TestWindow::resultBoxesTakeClickFocus()
{
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    QStringList messages;
    window.View().SetMessageFunction([&](const QString &, const QString &title) { messages << title; });

    // From an entry, so that its check on leaving runs too; its value is inside its limits.
    QTest::mouseClick(window.Control(Ctl::txtTimesDay), Qt::LeftButton);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTimesDay"));
    for (const Ctl id : {Ctl::txtBatteryLife, Ctl::txtTransmissions, Ctl::txtCapacity, Ctl::txtTotalUse}) {
        QWidget *box = window.Control(id);
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_COMPARE(FocusName(), box->objectName());
    }
    const auto *left = static_cast<QLineEdit *>(window.Control(Ctl::txtTimesDay));
    QCOMPARE(ColourName(left->palette().color(QPalette::Base).rgb()), ColourName(WhiteRgb));
    QCOMPARE(ColourName(left->palette().color(QPalette::Text).rgb()), ColourName(BlackRgb));
    QCOMPARE(messages, QStringList());
}

void TestWindow::startUpResults()
{
    // The results are in place before the window shows.
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(!window.isVisible());
    QCOMPARE(TextOf(window.Control(Ctl::txtTotalUse)), QStringLiteral("43"));
    QCOMPARE(TextOf(window.Control(Ctl::txtBatteryLife)), QStringLiteral("325.5"));
    QCOMPARE(TextOf(window.Control(Ctl::txtTransmissions)), QStringLiteral("6510"));
    QCOMPARE(TextOf(window.Control(Ctl::txtCapacity)), QStringLiteral("14000"));

    const CalcState &s = window.State();
    QCOMPARE(s.OffCurrent, 0.8f);
    QCOMPARE(double(s.OffCurrent), 0.800000011920929);
    QCOMPARE(s.OnCurrent, 107.0f);
    QCOMPARE(s.SaverCurrent, 67.8f);
    QCOMPARE(s.RXCurrent, 189.0f);
    QCOMPARE(s.TXCurrent, 550.0f);
    QCOMPARE(s.Capacity, 14000.0f);
    QCOMPARE(s.OperationMode, 1.0f);
    QCOMPARE(s.TimesDay, 10.0f);
    QCOMPARE(s.RespondTime, 10.0f);
    QCOMPARE(s.TXperUse, 2.0f);
    QCOMPARE(s.AvgTXTime, 5.0f);
    QCOMPARE(s.AvgRXTime, 2.0f);
    QCOMPARE(s.ResetTime, 10.0f);
    QCOMPARE(s.CalcError, 0.0f);
    QCOMPARE(s.DailyOnTime, 340.0f);
    QCOMPARE(s.StandbyTime, 86060.0f);
    QVERIFY(qAbs(s.TXUse - 15.27778f) < 1e-4f);
    QVERIFY(qAbs(s.StandbyUse - 19.12444f) < 1e-4f);

    // Showing it changes none of them.
    QVERIFY(shown.ShowActive());
    QCOMPARE(TextOf(window.Control(Ctl::txtTotalUse)), QStringLiteral("43"));
    QCOMPARE(TextOf(window.Control(Ctl::txtBatteryLife)), QStringLiteral("325.5"));
    QCOMPARE(TextOf(window.Control(Ctl::txtTransmissions)), QStringLiteral("6510"));
    QCOMPARE(TextOf(window.Control(Ctl::txtCapacity)), QStringLiteral("14000"));
    QCOMPARE(s.CalcError, 0.0f);
}

void TestWindow::captionFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    for (const Designed &d : Design) {
        if (d.kind != Type::Label && d.kind != Type::Option && d.kind != Type::CheckBox)
            continue;
        // The two fixed batteries and the note on the reset time take two lines.
        const QString name = QString::fromLatin1(d.name);
        const int lines = (name == "optAlkaline" || name == "optNiCd" || name == "Label8") ? 2 : 1;
        QTest::newRow(d.name) << name << lines;
    }
}

void TestWindow::captionFits()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    QStringList messages;
    window.View().SetMessageFunction([&](const QString &, const QString &title) { messages << title; });
    QWidget *w = window.findChild<QWidget *>(name);
    QVERIFY(w);
    // The controls hidden at start show with the choice they belong to.
    if (name == "ckbBatterySaver")
        QTest::mouseClick(window.Control(Ctl::optIntercom), Qt::LeftButton);
    if (name == "lblCustom")
        QTest::mouseClick(window.Control(Ctl::optCustom), Qt::LeftButton);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(messages, QStringList());
    const QString text = TextOf(w);
    const QFontMetrics metrics(w->font());

    QRect area;
    int flags = 0;
    if (auto *option = dynamic_cast<WrapButton<QRadioButton> *>(w)) {
        area = option->CaptionRect();
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    } else if (auto *box = dynamic_cast<WrapButton<QCheckBox> *>(w)) {
        area = box->CaptionRect();
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    } else {
        auto *label = qobject_cast<QLabel *>(w);
        QVERIFY(label);
        area = label->contentsRect();
        flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        if (lines == 1) {
            QVERIFY2(metrics.horizontalAdvance(text) <= area.width(),
                     qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels wide in a width of %4")
                                    .arg(name, text)
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(area.width())));
            QVERIFY2(metrics.height() <= area.height(),
                     qPrintable(QStringLiteral("%1: text %2 pixels high in a height of %3")
                                    .arg(name)
                                    .arg(metrics.height())
                                    .arg(area.height())));
        } else {
            QVERIFY2(label->wordWrap(), qPrintable(name + " does not wrap"));
        }
    }
    QVERIFY(area.width() > 0);

    const int laidOut = LineCount(w->font(), text, area.width());
    QVERIFY2(laidOut == lines, qPrintable(QStringLiteral("%1: \"%2\" takes %3 lines in a width of %4, designed for %5")
                                              .arg(name, text)
                                              .arg(laidOut)
                                              .arg(area.width())
                                              .arg(lines)));
    const QRect needed = metrics.boundingRect(area, flags, text);
    QVERIFY2(area.contains(needed), qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4 at %5,%6, has %7x%8 at %9,%10")
                                                   .arg(name, text)
                                                   .arg(needed.width())
                                                   .arg(needed.height())
                                                   .arg(needed.x())
                                                   .arg(needed.y())
                                                   .arg(area.width())
                                                   .arg(area.height())
                                                   .arg(area.x())
                                                   .arg(area.y())));

    // Nothing stacked above it hides the text: every pixel that the text covers at least half
    // shows in the window as the control paints it, but where the design itself lays another
    // control over it (the result boxes overlap the unit labels to their right by a pixel).
    const QImage own = Picture(w);
    const QImage seen = Picture(&window);
    const QPoint offset = w->mapTo(&window, QPoint());
    const QRgb back = own.pixel(BackgroundPoint(w, Type::Label));
    const QRgb fore = w->palette().color(QPalette::WindowText).rgb();
    const auto distance = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    int inked = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QRgb p = own.pixel(x, y);
            if (2 * distance(p, back) < distance(fore, back))
                continue;
            ++inked;
            if (DesignedCovered(*FindDesigned(name), offset + QPoint(x, y)))
                continue;
            QVERIFY2(seen.pixel(offset + QPoint(x, y)) == p,
                     qPrintable(QStringLiteral("%1: the text at %2,%3 is hidden by %4")
                                    .arg(name)
                                    .arg(x)
                                    .arg(y)
                                    .arg(window.childAt(offset + QPoint(x, y))
                                             ? window.childAt(offset + QPoint(x, y))->objectName()
                                             : QStringLiteral("the window"))));
        }
    QVERIFY(inked > 0);
}

void TestWindow::numberFits_data()
{
    QTest::addColumn<Ctl>("id");
    QTest::addColumn<QString>("text");
    // The widest texts the boxes show: the daily use with Intercom, and the largest custom
    // capacity after it has been restored, with its leading space.
    for (const Ctl id : {Ctl::txtTotalUse, Ctl::txtCapacity, Ctl::txtBatteryLife, Ctl::txtTransmissions})
        QTest::addRow("%s 2581.8", Layout::Of(id).name) << id << QStringLiteral("2581.8");
    QTest::newRow("txtCapacity  100000") << Ctl::txtCapacity << QStringLiteral(" 100000");
    QTest::newRow("txtCustom  100000") << Ctl::txtCustom << QStringLiteral(" 100000");
    for (const Ctl id : {Ctl::txtTimesDay, Ctl::txtRespondTime, Ctl::txtAvgTXTime, Ctl::txtAvgRXTime})
        QTest::addRow("%s  255", Layout::Of(id).name) << id << QStringLiteral(" 255");
    QTest::newRow("txtTXperUse  20") << Ctl::txtTXperUse << QStringLiteral(" 20");
}

void TestWindow::numberFits()
{
    QFETCH(Ctl, id);
    QFETCH(QString, text);
    WindowTest shown;
    QWidget *edit = shown.Control(id);
    auto *line = qobject_cast<QLineEdit *>(edit);
    QVERIFY(line || qobject_cast<ResultBox *>(edit));
    const QFontMetrics metrics(edit->font());
    const QRect area = line ? TextArea(line) : edit->contentsRect();
    const int width = metrics.horizontalAdvance(text);
    QVERIFY2(width <= area.width(), qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels wide, the box shows %4")
                                                   .arg(edit->objectName(), text)
                                                   .arg(width)
                                                   .arg(area.width())));
    QVERIFY2(metrics.height() <= area.height(), qPrintable(QStringLiteral("%1: text %2 pixels high, the box shows %3")
                                                               .arg(edit->objectName())
                                                               .arg(metrics.height())
                                                               .arg(area.height())));
}

void TestWindow::overDayMessage()
{
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    MessageDismisser dismisser;

    // 255 seconds to respond (and so 255 of reset time): 524 seconds a use.
    auto *respond = static_cast<QLineEdit *>(window.Control(Ctl::txtRespondTime));
    QTest::mouseClick(respond, Qt::LeftButton);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtRespondTime"));
    QTest::keyClicks(respond, QStringLiteral("255"));
    QCOMPARE(respond->text(), QStringLiteral("255"));

    auto *times = static_cast<QLineEdit *>(window.Control(Ctl::txtTimesDay));
    QTest::mouseClick(times, Qt::LeftButton);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTimesDay"));
    QTest::keyClicks(times, QStringLiteral("20"));
    QCOMPARE(times->text(), QStringLiteral("20"));
    QCOMPARE(window.State().CalcError, 0.0f);
    QCOMPARE(window.State().DailyOnTime, 10480.0f);
    QVERIFY(dismisser.shown.isEmpty());
    const QStringList results{TextOf(window.Control(Ctl::txtTotalUse)), TextOf(window.Control(Ctl::txtBatteryLife)),
                              TextOf(window.Control(Ctl::txtTransmissions))};

    // 200 uses of 524 seconds are more seconds than a day has.
    FocusMoves moves(times);
    QTest::keyClick(times, Qt::Key_0);

    QCOMPARE(dismisser.shown.size(), 1);
    const ShownMessage message = dismisser.shown.constFirst();
    QCOMPARE(message.title, QStringLiteral("Data entry error"));
    QCOMPARE(message.text, QStringLiteral("The Callbox operation you have specified is not possible.  "
                                          "There isn't that many seconds in a day."));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, 1);
    QVERIFY(message.hasOk);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

    QCOMPARE(window.State().CalcError, 1.0f);
    QCOMPARE(window.State().TimesDay, 200.0f);
    QCOMPARE(times->text(), QStringLiteral("200"));
    QCOMPARE((QStringList{TextOf(window.Control(Ctl::txtTotalUse)), TextOf(window.Control(Ctl::txtBatteryLife)),
                          TextOf(window.Control(Ctl::txtTransmissions))}),
             results);

    // No focus handler ran: the entry is still highlighted and keeps the value it had when
    // it gained the focus; the focus stays in it.
    QCOMPARE(moves.count, 0);
    QCOMPARE(window.State().SavedValue, 10.0f);
    QCOMPARE(ColourName(times->palette().color(QPalette::Base).rgb()), ColourName(BlackRgb));
    QCOMPARE(ColourName(times->palette().color(QPalette::Text).rgb()), ColourName(WhiteRgb));
    QCOMPARE(window.focusWidget(), times);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTimesDay"));
    QCOMPARE(dismisser.shown.size(), 1);
}

void TestWindow::windowTitleBarButtons_data()
{
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::newRow("maximize") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// Qt's own title bar on Wayland offers maximize although the window has no such button; a
// compositor ends a program whose window then keeps another size than the maximized one. The
// window grows as it must and comes back to its size; the program lives on and takes keys.
void TestWindow::windowTitleBarButtons()
{
    QFETCH(Qt::WindowState, asked);
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());
    QWindow *handle = window.windowHandle();
    QList<Qt::WindowState> states;
    connect(handle, &QWindow::windowStateChanged, this, [&states](Qt::WindowState s) { states << s; });

    // What the title bar's button does.
    handle->setWindowStates(asked);

    // A loaded compositor may take seconds to answer the state and then the size.
    const auto seen = [&] {
        QStringList names;
        for (Qt::WindowState s : states)
            names << QString::number(s, 16);
        return QStringLiteral("states %1, now %2, size %3x%4, maximum %5x%6")
            .arg(names.join(QLatin1Char(' ')), QString::number(handle->windowStates().toInt(), 16))
            .arg(window.width())
            .arg(window.height())
            .arg(window.maximumWidth())
            .arg(window.maximumHeight());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(states.contains(asked) && states.last() == Qt::WindowNoState
                                  && handle->windowStates() == Qt::WindowNoState && window.size() == QSize(601, 372)
                                  && window.maximumSize() == QSize(601, 372),
                              qPrintable(seen()), 20000);
    QCOMPARE(window.minimumSize(), QSize(601, 372));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    auto *times = static_cast<QLineEdit *>(window.Control(Ctl::txtTimesDay));
    times->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTimesDay"));
    QTest::keyClick(times, Qt::Key_7);
    QCOMPARE(times->text(), QStringLiteral("7"));
    QCOMPARE(window.State().TimesDay, 7.0f);
}

void TestWindow::boxTitleBarButtons_data()
{
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::addColumn<bool>("dismissed");
    QTest::newRow("maximize") << Qt::WindowMaximized << false;
    QTest::newRow("minimize") << Qt::WindowMinimized << true;
}

// The limit message's own title bar: maximizing it brings it back to its size, minimizing it
// dismisses it (a compositor may offer no way back to it, and the window behind would stay
// blocked). It stands over the window.
void TestWindow::boxTitleBarButtons()
{
    QFETCH(Qt::WindowState, asked);
    QFETCH(bool, dismissed);
    WindowTest shown;
    CalculatorWindow &window = shown.Window();
    QVERIFY(shown.ShowActive());

    QPointer<QMessageBox> box;
    QSize boxSize;
    bool overWindow = false;
    bool askedState = false;
    bool backToNormal = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!open || !open->windowHandle() || !open->windowHandle()->isExposed())
            return;
        QWindow *handle = open->windowHandle();
        if (!askedState) {
            box = open;
            boxSize = open->size();
            overWindow = handle->transientParent() == window.windowHandle();
            askedState = true;
            handle->setWindowStates(asked);
        } else if (!dismissed && handle->windowStates() == Qt::WindowNoState && open->size() == boxSize
                   && open->maximumSize() == boxSize) {
            backToNormal = true;
            QTest::mouseClick(open->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    poll.start();

    auto *uses = static_cast<QLineEdit *>(window.Control(Ctl::txtTXperUse));
    uses->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTXperUse"));
    QTest::keyClicks(uses, QStringLiteral("50"));
    // The check on leaving shows the box and returns once it is gone.
    QTest::keyClick(uses, Qt::Key_Tab);
    poll.stop();

    QVERIFY(askedState);
    QVERIFY(overWindow);
    QCOMPARE(backToNormal, !dismissed);
    QVERIFY(box.isNull() || !box->isVisible());
    QCOMPARE(uses->text(), QStringLiteral(" 2"));
    if (dismissed && ActiveWindow::OnWayland()) {
        // weston gives the keyboard to no window once a minimized one has gone: the user clicks
        // into the window, which keeps its focus on the entry.
        QCOMPARE(window.focusWidget(), uses);
        return;
    }
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTRY_COMPARE(FocusName(), QStringLiteral("txtTXperUse"));
    QTest::keyClick(uses, Qt::Key_5);
    QCOMPARE(uses->text(), QStringLiteral("5"));
}

WINDOW_TEST_MAIN(TestWindow)
#include "tst_window.moc"
