#include "tests/support/monkeyaction.h"

#include "layout/layout.h"

#include <QKeySequence>
#include <QRegularExpression>

#include <array>

namespace {

// SplitMix64: the standard distributions differ between libraries, this does not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    double Fraction(double low, double high) { return low + (high - low) * double(Next() >> 11) / double(1ull << 53); }

private:
    std::uint64_t state_;
};

const std::array<const char *, 3> PasteWays{"Shift+Insert", "QLineEdit::paste", "input method commit"};
const std::array<const char *, 7> MenuItems{"Undo", "Redo", "Cut", "Paste", "Delete", "Select All", "Escape"};

QString Digits(Random &random, int count, char16_t zero = u'0')
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(char16_t(zero + random.Below(10)));
    return text;
}

QString RandomPaste(Random &random)
{
    static const std::array<const char16_t *, 18> odd{
        u"1e9", u"inf", u"nan",          u"NaN",          u"-inf", u"1E3", u"0x10", u"12.5", u"1,5",
        u"\t",  u"5\n", u"\u0661\u0662", u"\uff11\uff12", u"-0",   u"+5",  u"-5",   u"5 5",  u"1_000"};
    switch (random.Below(10)) {
    case 0:
        return Digits(random, random.Between(1, 7));
    case 1:
        return u' ' + Digits(random, random.Between(1, 6));
    case 2:
        return QString(random.Between(0, 2), u' ') + Digits(random, random.Between(1, 3))
               + QString(random.Between(0, 2), u' ');
    case 3:
        return QString(random.Between(1, 3), u' ');
    case 4:
        return QString();
    case 5:
        return QString(QChar(random.Below(2) ? u'-' : u'+')) + Digits(random, random.Between(1, 3));
    case 6:
        return QString::fromUtf16(odd[std::size_t(random.Below(int(odd.size())))]);
    case 7:
        return Digits(random, random.Between(1, 3), random.Below(2) ? u'\u0660' : u'\uff10');
    case 8:
        return Digits(random, random.Between(8, 1000));
    default: {
        QString text;
        for (int i = random.Between(1, 8); i > 0; --i)
            text += QChar(char16_t(random.Between(0x20, 0x7e)));
        return text;
    }
    }
}

// The text an X11 keyboard sends with a key other than a printable character of the main block.
QString ControlText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    if (modifiers == Qt::KeypadModifier && key > 0x20 && key < 0x7f)
        return QString(QChar(char16_t(key)));
    if (modifiers != Qt::NoModifier)
        return {};
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

MonkeyAction Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    MonkeyAction action;
    action.key = key;
    action.modifiers = modifiers;
    action.text = ControlText(key, modifiers);
    return action;
}

// A printable ASCII character as a US keyboard types it.
MonkeyAction Typed(QChar c)
{
    MonkeyAction action;
    action.key = Qt::Key(c.toUpper().unicode());
    action.modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    action.text = c;
    return action;
}

constexpr std::array Clickable{Ctl::txtTimesDay,     Ctl::txtRespondTime,  Ctl::txtTXperUse,  Ctl::txtAvgTXTime,
                               Ctl::txtAvgRXTime,    Ctl::txtCustom,       Ctl::txtTimesDay,  Ctl::txtRespondTime,
                               Ctl::txtTXperUse,     Ctl::txtAvgTXTime,    Ctl::txtAvgRXTime, Ctl::txtCustom,
                               Ctl::optZMR130,       Ctl::optZMR270,       Ctl::optAlkaline,  Ctl::optNiCd,
                               Ctl::optCustom,       Ctl::optCustom,       Ctl::optTurnoff,   Ctl::optIntercom,
                               Ctl::ckbBatterySaver, Ctl::ckbBatterySaver, Ctl::txtTotalUse,  Ctl::txtCapacity,
                               Ctl::txtBatteryLife,  Ctl::txtTransmissions};

QPointF RandomPoint(Random &random)
{
    return QPointF(random.Fraction(0.05, 0.95), random.Fraction(0.1, 0.9));
}

MonkeyAction RandomAction(Random &random)
{
    static const QString punctuation = QStringLiteral(".,-+eE/*()#'\"!?:;=_~");
    int roll = random.Below(1140);
    if ((roll -= 280) < 0) {
        MonkeyAction digit = Typed(QChar(char16_t(u'0' + random.Below(10))));
        if (random.Below(10) == 0)
            digit.modifiers = Qt::KeypadModifier;
        return digit;
    }
    if ((roll -= 30) < 0)
        return Typed(QChar(char16_t((random.Below(2) ? u'a' : u'A') + random.Below(26))));
    if ((roll -= 40) < 0)
        return Typed(punctuation[random.Below(int(punctuation.size()))]);
    if ((roll -= 15) < 0)
        return Key(Qt::Key_Space);
    if ((roll -= 70) < 0)
        return Key(Qt::Key_Backspace);
    if ((roll -= 30) < 0)
        return Key(Qt::Key_Delete);
    if ((roll -= 70) < 0)
        return Key(random.Below(4) ? Qt::Key_Return : Qt::Key_Enter);
    if ((roll -= 80) < 0)
        return Key(Qt::Key_Tab);
    if ((roll -= 40) < 0)
        return Key(Qt::Key_Backtab, Qt::ShiftModifier);
    if ((roll -= 40) < 0)
        return Key(std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}[std::size_t(random.Below(4))]);
    if ((roll -= 20) < 0)
        return Key(std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}[std::size_t(random.Below(4))],
                   Qt::ShiftModifier);
    if ((roll -= 15) < 0)
        return Key(random.Below(2) ? Qt::Key_Home : Qt::Key_End);
    if ((roll -= 5) < 0)
        return Key(Qt::Key_Escape);
    if ((roll -= 15) < 0)
        return Key(
            std::array{Qt::Key_A, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z, Qt::Key_Y}[std::size_t(random.Below(6))],
            Qt::ControlModifier);
    if ((roll -= 5) < 0)
        return random.Below(2) ? Key(Qt::Key_Delete, Qt::ShiftModifier) : Key(Qt::Key_Insert, Qt::ControlModifier);
    if ((roll -= 200) < 0) {
        MonkeyAction click;
        click.kind = MonkeyAction::Kind::Click;
        click.target = Clickable[std::size_t(random.Below(int(Clickable.size())))];
        click.at = RandomPoint(random);
        return click;
    }
    if ((roll -= 15) < 0) {
        MonkeyAction menu;
        menu.kind = MonkeyAction::Kind::Menu;
        menu.target = Clickable[std::size_t(random.Below(int(Clickable.size())))];
        menu.at = RandomPoint(random);
        menu.text = QLatin1String(MenuItems[std::size_t(random.Below(int(MenuItems.size())))]);
        return menu;
    }
    if ((roll -= 5) < 0) {
        MonkeyAction away;
        away.kind = MonkeyAction::Kind::SwitchAway;
        return away;
    }
    MonkeyAction paste;
    paste.kind = MonkeyAction::Kind::Paste;
    paste.way = MonkeyAction::PasteWay(random.Below(int(PasteWays.size())));
    paste.text = RandomPaste(random);
    return paste;
}

QString Quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

std::optional<QString> Unquoted(const QString &quoted)
{
    QString out;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != u'\\') {
            out += quoted[i];
        } else if (i + 1 < quoted.size() && quoted[i + 1] != u'u') {
            out += quoted[++i];
        } else {
            bool ok = false;
            const char16_t code = char16_t(quoted.mid(i + 2, 4).toUShort(&ok, 16));
            if (!ok)
                return std::nullopt;
            out += QChar(code);
            i += 5;
        }
    }
    return out;
}

std::optional<Ctl> ControlNamed(const QString &name)
{
    for (const ControlLayout &c : Layout::Controls())
        if (name == QLatin1String(c.name))
            return c.id;
    return std::nullopt;
}

} // namespace

QString MonkeyAction::Describe() const
{
    switch (kind) {
    case Kind::Key:
        if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 && text[0].unicode() > 0x20
            && text[0].unicode() < 0x7f)
            return QStringLiteral("type %1").arg(Quoted(text));
        return QStringLiteral("key %1").arg(
            QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::PortableText));
    case Kind::Click:
        return QStringLiteral("click %1 at (%2, %3)")
            .arg(QLatin1String(Layout::Of(target).name))
            .arg(at.x(), 0, 'f', 3)
            .arg(at.y(), 0, 'f', 3);
    case Kind::Paste:
        return QStringLiteral("paste %1 by %2").arg(Quoted(text), QLatin1String(PasteWays[std::size_t(way)]));
    case Kind::Menu:
        return QStringLiteral("context menu on %1 at (%2, %3), then %4")
            .arg(QLatin1String(Layout::Of(target).name))
            .arg(at.x(), 0, 'f', 3)
            .arg(at.y(), 0, 'f', 3)
            .arg(Quoted(text));
    case Kind::SwitchAway:
        return QStringLiteral("switch to another window and back");
    }
    return {};
}

std::optional<MonkeyAction> MonkeyAction::Parse(const QString &line)
{
    static const QRegularExpression typed(QStringLiteral(R"re(^type "(\\u[0-9a-f]{4}|\\.|[^\\"])"$)re"));
    static const QRegularExpression keyed(QStringLiteral(R"re(^key (\S+)$)re"));
    static const QRegularExpression clicked(QStringLiteral(R"re(^click (\w+)(?: at \(([0-9.]+), ([0-9.]+)\))?$)re"));
    static const QRegularExpression menu(
        QStringLiteral(R"re(^context menu on (\w+)(?: at \(([0-9.]+), ([0-9.]+)\))?, then "([A-Za-z ]+)"$)re"));
    static const QRegularExpression pasted(QStringLiteral(R"re(^paste "((?:\\.|[^\\"])*)" by (.+)$)re"));
    const QString trimmed = line.trimmed();
    QRegularExpressionMatch m;
    if ((m = typed.match(trimmed)).hasMatch()) {
        const std::optional<QString> c = Unquoted(m.captured(1));
        if (!c || c->size() != 1)
            return std::nullopt;
        return Typed(c->front());
    }
    if ((m = keyed.match(trimmed)).hasMatch()) {
        const QKeySequence sequence = QKeySequence::fromString(m.captured(1), QKeySequence::PortableText);
        if (sequence.count() != 1)
            return std::nullopt;
        return Key(sequence[0].key(), sequence[0].keyboardModifiers());
    }
    if ((m = clicked.match(trimmed)).hasMatch()) {
        const std::optional<Ctl> id = ControlNamed(m.captured(1));
        if (!id)
            return std::nullopt;
        MonkeyAction action;
        action.kind = Kind::Click;
        action.target = *id;
        action.at =
            m.captured(2).isEmpty() ? QPointF(0.5, 0.5) : QPointF(m.captured(2).toDouble(), m.captured(3).toDouble());
        return action;
    }
    if ((m = menu.match(trimmed)).hasMatch()) {
        const std::optional<Ctl> id = ControlNamed(m.captured(1));
        if (!id || std::find(MenuItems.begin(), MenuItems.end(), m.captured(4)) == MenuItems.end())
            return std::nullopt;
        MonkeyAction action;
        action.kind = Kind::Menu;
        action.target = *id;
        action.at =
            m.captured(2).isEmpty() ? QPointF(0.5, 0.5) : QPointF(m.captured(2).toDouble(), m.captured(3).toDouble());
        action.text = m.captured(4);
        return action;
    }
    if (trimmed == QLatin1String("switch to another window and back")) {
        MonkeyAction action;
        action.kind = Kind::SwitchAway;
        return action;
    }
    if ((m = pasted.match(trimmed)).hasMatch()) {
        const std::optional<QString> text = Unquoted(m.captured(1));
        const auto way = std::find(PasteWays.begin(), PasteWays.end(), m.captured(2));
        if (!text || way == PasteWays.end())
            return std::nullopt;
        MonkeyAction action;
        action.kind = Kind::Paste;
        action.text = *text;
        action.way = PasteWay(way - PasteWays.begin());
        return action;
    }
    return std::nullopt;
}

std::vector<MonkeyAction> MonkeyAction::Script(std::uint64_t seed, int count)
{
    Random random(seed);
    std::vector<MonkeyAction> actions;
    actions.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        actions.push_back(RandomAction(random));
    return actions;
}
