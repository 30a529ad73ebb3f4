#include "ui/windowbuilder.h"

#include "layout/layout.h"
#include "ui/digitsvalidator.h"
#include "ui/resultbox.h"
#include "ui/svgpicture.h"
#include "ui/windowstyle.h"
#include "ui/wrapbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

namespace {

// Qt's line edit lays its first text out in the application's font before it takes its own: with
// the window's font there while the controls are built, no font loads that nothing shows.
class BuildFont {
public:
    explicit BuildFont(const QFont &font) : application_(QApplication::font()) { QApplication::setFont(font); }
    ~BuildFont() { QApplication::setFont(application_); }
    BuildFont(const BuildFont &) = delete;
    BuildFont &operator=(const BuildFont &) = delete;

private:
    QFont application_;
};

QRect Geometry(const ControlLayout &c)
{
    return QRect(Layout::Pixels(c.left), Layout::Pixels(c.top), Layout::Pixels(c.width), Layout::Pixels(c.height));
}

QWidget *Create(const ControlLayout &c, QWidget *parent)
{
    const Qt::Alignment align = (c.flags & Centred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    switch (c.kind) {
    case Kind::TextBox: {
        if (c.flags & ReadOnly) {
            auto *box = new ResultBox(QString::fromUtf8(c.text), parent);
            // A borderless box lines its text up with the labels beside it.
            box->setAlignment((c.flags & NoBorder) ? (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop : align);
            return box;
        }
        auto *edit = new QLineEdit(QString::fromUtf8(c.text), parent);
        edit->setAlignment(align);
        edit->setValidator(new DigitsValidator(c.id, edit));
        return edit;
    }
    case Kind::Label: {
        auto *label = new QLabel(QString::fromUtf8(c.text), parent);
        label->setAlignment((c.flags & Centred) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.flags & WordWrap);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        return label;
    }
    case Kind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setAutoFillBackground(true);
        return frame;
    }
    case Kind::Option: {
        auto *option = new WrapButton<QRadioButton>(QString::fromUtf8(c.text), parent);
        option->setChecked(c.flags & Selected);
        return option;
    }
    case Kind::CheckBox: {
        auto *box = new WrapButton<QCheckBox>(QString::fromUtf8(c.text), parent);
        box->setChecked(c.flags & Selected);
        return box;
    }
    case Kind::Picture:
        return new SvgPicture(QStringLiteral(":/zmr/logo.svg"), parent);
    }
    return nullptr;
}

} // namespace

namespace WindowBuilder {

std::array<QWidget *, CtlCount> Build(QWidget *window, const QFont &font)
{
    const BuildFont buildFont(font);
    std::array<QWidget *, CtlCount> controls{};
    const auto table = Layout::Controls();
    // Containers first, so that every control can be created inside its own.
    for (const bool containers : {true, false}) {
        for (const ControlLayout &c : table) {
            if ((c.kind == Kind::Frame) != containers)
                continue;
            QWidget *parent = c.container ? controls[Index(*c.container)] : window;
            QWidget *widget = Create(c, parent);
            widget->setObjectName(QString::fromUtf8(c.name));
            widget->setGeometry(Geometry(c));
            widget->setFont(WindowStyle::Font(c.font));
            widget->setPalette(WindowStyle::Palette(c.back, c.fore));
            if (c.tooltip)
                widget->setToolTip(QString::fromUtf8(c.tooltip));
            if (c.accessibleName)
                widget->setAccessibleName(QString::fromUtf8(c.accessibleName));
            if (c.accessibleDescription)
                widget->setAccessibleDescription(QString::fromUtf8(c.accessibleDescription));
            else if (c.tooltip)
                widget->setAccessibleDescription(QString::fromUtf8(c.tooltip));
            if (c.flags & Hidden)
                widget->hide();
            controls[Index(c.id)] = widget;
        }
    }
    // A screen reader reads a control's description with it, not the labels beside it.
    for (const Note &note : Layout::ExplainingNotes()) {
        QWidget *explained = controls[Index(note.explains)];
        QStringList lines{explained->accessibleDescription(), QString::fromUtf8(Layout::Of(note.note).text)};
        lines.removeAll(QString());
        explained->setAccessibleDescription(lines.join(u'\n'));
    }
    // Each control lies above those after it in the table.
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        controls[Index(it->id)]->raise();
    return controls;
}

} // namespace WindowBuilder
