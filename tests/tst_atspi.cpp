// libatspi first: its GLib headers must not see Qt's keywords.
#include "tests/support/windowtestmain.h"
#include <atspi/atspi.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int Timeout = 10000;

struct BusEvent {
    QString type;
    QString source;
    int detail1;
    QString text;
};

// An accessible object of the program, held by the client.
using Object = std::unique_ptr<AtspiAccessible, decltype(&g_object_unref)>;

Object Hold(AtspiAccessible *accessible)
{
    return Object(accessible, &g_object_unref);
}

QString Take(gchar *text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

QString Name(AtspiAccessible *accessible)
{
    return Take(atspi_accessible_get_name(accessible, nullptr));
}

// The first object below root (root included) with this name and role.
Object Find(AtspiAccessible *root, const QString &name, AtspiRole role)
{
    if (atspi_accessible_get_role(root, nullptr) == role && Name(root) == name)
        return Hold(static_cast<AtspiAccessible *>(g_object_ref(root)));
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int i = 0; i < count; ++i) {
        Object child = Hold(atspi_accessible_get_child_at_index(root, i, nullptr));
        if (!child)
            continue;
        if (Object found = Find(child.get(), name, role))
            return found;
    }
    return Object(nullptr, &g_object_unref);
}

QString Text(AtspiAccessible *accessible)
{
    AtspiText *text = atspi_accessible_get_text_iface(accessible);
    if (!text)
        return QStringLiteral("<no text interface>");
    const QString result = Take(atspi_text_get_text(text, 0, -1, nullptr));
    g_object_unref(text);
    return result;
}

// The run of text with the same look around offset, as start and end, and whether it says what look.
std::tuple<int, int, bool> AttributeRun(AtspiText *text, int offset)
{
    gint start = -1, end = -1;
    GHashTable *run = atspi_text_get_attribute_run(text, offset, false, &start, &end, nullptr);
    const bool described = run && g_hash_table_size(run) > 0;
    if (run)
        g_hash_table_unref(run);
    return {start, end, described};
}

bool HasState(AtspiAccessible *accessible, AtspiStateType state)
{
    AtspiStateSet *set = atspi_accessible_get_state_set(accessible);
    const bool has = atspi_state_set_contains(set, state);
    g_object_unref(set);
    return has;
}

} // namespace

// The window as a screen reader meets it: the real program on an X server, read over a private
// accessibility bus with libatspi, the library screen readers use, and worked with real keys.
class TestAtspi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void resultsAreReadAfterAChange_data();
    void resultsAreReadAfterAChange();
    void entriesAreReadWhole();
    void everyResultIsReachedFromTheKeyboard();
    void focusAfterALimitMessageIsTheEntry_data();
    void focusAfterALimitMessageIsTheEntry();
    void questionsAndNotesAreRead();
    void fieldLifeIsReadOverTheBus();

private:
    static void OnEvent(AtspiEvent *event, void *self);
    // Presses keys as a user does (xdotool key names), into the window with the keyboard.
    void Keys(const QStringList &keys);
    void TypeText(const QString &text);
    bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr);
    AtspiAccessible *Control(const QString &name, AtspiRole role);
    // Clicks the middle of a control with the pointer, as a user does.
    void ClickOn(AtspiAccessible *control);
    // Tabs from the first option to question 4 and returns its entry once it has the focus.
    AtspiAccessible *TabToQuestion4();
    // Index of the last event of this type (prefix) from the named source, or -1.
    qsizetype LastEvent(const QString &type, const QString &source, qsizetype from = 0) const;
    QString LastFocus(qsizetype from) const;

    QProcess sessionBus_;
    QProcess accessibilityBus_;
    QProcessEnvironment environment_;
    AtspiEventListener *listener_ = nullptr;
    QProcess program_;
    Object window_{nullptr, &g_object_unref};
    std::vector<Object> held_;
    QList<BusEvent> events_;
};

void TestAtspi::OnEvent(AtspiEvent *event, void *self)
{
    auto *test = static_cast<TestAtspi *>(self);
    BusEvent e{QString::fromUtf8(event->type), event->source ? Name(event->source) : QString(), event->detail1, {}};
    if (G_VALUE_HOLDS_STRING(&event->any_data))
        e.text = QString::fromUtf8(g_value_get_string(&event->any_data));
    // A window's event carries its title: a closed window has no name left to ask for.
    if (e.type.startsWith(u"window:"))
        e.source = e.text;
    test->events_ << e;
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

bool TestAtspi::Run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    if (!process.waitForFinished(Timeout) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return true;
}

void TestAtspi::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("Qt's accessibility bridge and the synthetic keys need an X server; this platform has neither");
    for (const char *tool : {"dbus-daemon", "dbus-send", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    QVERIFY2(QFile::exists(launcher), "at-spi2-core is not installed");

    // A private session bus, and the accessibility bus that it hands out.
    sessionBus_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    QVERIFY(sessionBus_.waitForStarted(Timeout));
    QTRY_VERIFY_WITH_TIMEOUT(sessionBus_.canReadLine() || sessionBus_.waitForReadyRead(100), Timeout);
    const QString sessionAddress = QString::fromUtf8(sessionBus_.readLine()).trimmed();
    QVERIFY(!sessionAddress.isEmpty());
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    environment_.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    accessibilityBus_.setProcessEnvironment(environment_);
    accessibilityBus_.start(launcher, {"--launch-immediately"});
    QVERIFY(accessibilityBus_.waitForStarted(Timeout));
    QString reply;
    QTRY_VERIFY_WITH_TIMEOUT(
        Run(QStringLiteral("dbus-send"),
            {"--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
            &reply)
            && !reply.isEmpty(),
        Timeout);
    // The client uses this bus, whatever an earlier bus left on the X server's root window; the
    // program asks the session bus for it (Qt does not take the address from the environment).
    qputenv("AT_SPI_BUS_ADDRESS", reply.toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toUtf8());
    QCOMPARE(atspi_init(), 0);

    listener_ = atspi_event_listener_new(&TestAtspi::OnEvent, this, nullptr);
    for (const char *type :
         {"object:state-changed:focused", "object:text-changed", "window:activate", "window:deactivate"})
        QVERIFY(atspi_event_listener_register(listener_, type, nullptr));
}

void TestAtspi::cleanupTestCase()
{
    if (listener_) {
        atspi_event_listener_deregister(listener_, "object:state-changed:focused", nullptr);
        g_object_unref(listener_);
    }
    for (QProcess *bus : {&accessibilityBus_, &sessionBus_}) {
        if (bus->state() == QProcess::NotRunning)
            continue;
        bus->terminate();
        if (!bus->waitForFinished(Timeout))
            bus->kill();
    }
}

void TestAtspi::init()
{
    cleanup();
    events_.clear();
    QProcessEnvironment environment = environment_;
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(ZMR_PROGRAM), {});
    QVERIFY(program_.waitForStarted(Timeout));

    // The program's window appears on the bus under its application.
    const auto findWindow = [this] {
        Object desktop = Hold(atspi_get_desktop(0));
        const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (int i = 0; i < count; ++i) {
            Object app = Hold(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
            if (app && atspi_accessible_get_process_id(app.get(), nullptr) == guint(program_.processId())) {
                window_ = Find(app.get(), QStringLiteral("ZMR Battery Life Calculator"), ATSPI_ROLE_FRAME);
                return bool(window_);
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findWindow(), Timeout);

    // On a bare X server nothing gives a new window the keyboard: stand in for the window
    // manager that would.
    QString id;
    QTRY_VERIFY_WITH_TIMEOUT(Run(QStringLiteral("xdotool"),
                                 {"search", "--onlyvisible", "--pid", QString::number(program_.processId()), "--name",
                                  "^ZMR Battery Life Calculator$"},
                                 &id)
                                 && !id.isEmpty(),
                             Timeout);
    QVERIFY(Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", id.split(u'\n').front()}));
    AtspiAccessible *first = Control(QStringLiteral("ZMR-130"), ATSPI_ROLE_RADIO_BUTTON);
    QVERIFY(first);
    QTRY_VERIFY_WITH_TIMEOUT(HasState(first, ATSPI_STATE_FOCUSED), Timeout);
}

void TestAtspi::cleanup()
{
    if (QTest::currentTestFailed()) {
        for (const BusEvent &e : std::as_const(events_))
            qInfo().noquote() << e.type << e.detail1 << e.source << e.text;
    }
    held_.clear();
    window_.reset();
    if (program_.state() != QProcess::NotRunning) {
        program_.terminate();
        if (!program_.waitForFinished(Timeout))
            program_.kill();
        program_.waitForFinished(Timeout);
    }
}

AtspiAccessible *TestAtspi::Control(const QString &name, AtspiRole role)
{
    Object found = Find(window_.get(), name, role);
    if (!found)
        return nullptr;
    held_.push_back(std::move(found));
    return held_.back().get();
}

void TestAtspi::ClickOn(AtspiAccessible *control)
{
    AtspiComponent *component = atspi_accessible_get_component_iface(control);
    QVERIFY(component);
    AtspiRect *r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    const QPoint middle = QRect(r->x, r->y, r->width, r->height).center();
    g_free(r);
    g_object_unref(component);
    QVERIFY(Run(QStringLiteral("xdotool"),
                {"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y()), "click", "1"}));
}

AtspiAccessible *TestAtspi::TabToQuestion4()
{
    AtspiAccessible *timesDay =
        Control(QStringLiteral("How many times per day will the Callbox be used?"), ATSPI_ROLE_TEXT);
    if (!timesDay)
        return nullptr;
    Keys({"Tab", "Tab", "Tab"});
    QDeadlineTimer deadline(Timeout);
    while (!HasState(timesDay, ATSPI_STATE_FOCUSED) && !deadline.hasExpired())
        QTest::qWait(20);
    return HasState(timesDay, ATSPI_STATE_FOCUSED) ? timesDay : nullptr;
}

void TestAtspi::Keys(const QStringList &keys)
{
    QVERIFY(Run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "50"} + keys));
}

void TestAtspi::TypeText(const QString &text)
{
    QVERIFY(Run(QStringLiteral("xdotool"), {"type", "--delay", "50", text}));
}

qsizetype TestAtspi::LastEvent(const QString &type, const QString &source, qsizetype from) const
{
    for (qsizetype i = events_.size() - 1; i >= from; --i)
        if (events_[i].type.startsWith(type) && events_[i].source == source)
            return i;
    return -1;
}

QString TestAtspi::LastFocus(qsizetype from) const
{
    for (qsizetype i = events_.size() - 1; i >= from; --i)
        if (events_[i].type == u"object:state-changed:focused" && events_[i].detail1 == 1)
            return events_[i].source;
    return QString();
}

void TestAtspi::resultsAreReadAfterAChange_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("results"); // capacity, total daily use, battery life, transmissions

    QTest::newRow("start values") << QStringList{} << QStringList{"14000", "43", "325.5", "6510"};
    QTest::newRow("ZMR-270") << QStringList{"Right"} << QStringList{"14000", "39.6", "353.5", "7070"};
    QTest::newRow("NiCd 5000 mAH") << QStringList{"Tab", "Right"} << QStringList{"5000", "43", "116.2", "2324"};
    QTest::newRow("Intercom") << QStringList{"Tab", "Tab", "Right"} << QStringList{"14000", "2581.8", "5.4", "108"};
}

void TestAtspi::resultsAreReadAfterAChange()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, results);

    const QStringList names{"Battery Capacity", "Total Daily Use", "Battery Life", "Total Transmissions"};
    QList<AtspiAccessible *> boxes;
    for (const QString &name : names) {
        boxes << Control(name, ATSPI_ROLE_TEXT);
        QVERIFY2(boxes.back(), qPrintable(name));
    }
    QStringList before;
    for (AtspiAccessible *box : boxes)
        before << Text(box);
    if (!keys.isEmpty())
        Keys(keys);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(Text(boxes[i]), results[i], Timeout);
        // A change is announced with the text it replaces and the new one, as the bus delivers
        // them to a screen reader.
        const auto announced = [&](const char *change, const QString &text) {
            return std::any_of(events_.cbegin(), events_.cend(), [&](const BusEvent &e) {
                return e.type == QStringLiteral("object:text-changed:") + QLatin1String(change) && e.source == names[i]
                       && e.text == text;
            });
        };
        if (before[i] != results[i]) {
            QTRY_VERIFY2_WITH_TIMEOUT(announced("insert", results[i]), qPrintable(names[i]), Timeout);
            QVERIFY2(announced("delete", before[i]), qPrintable(names[i]));
        }
        AtspiText *text = atspi_accessible_get_text_iface(boxes[i]);
        QVERIFY(text);
        const int count = atspi_text_get_character_count(text, nullptr);
        QCOMPARE(count, results[i].size());
        // One run of attributes over the whole text: a shorter run makes screen readers cut it.
        QCOMPARE(AttributeRun(text, count / 2), std::make_tuple(0, count, true));
        // Each character lies inside the box, left to right, none on another.
        AtspiComponent *component = atspi_accessible_get_component_iface(boxes[i]);
        AtspiRect *box = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
        const QRect boxRect(box->x, box->y, box->width, box->height);
        g_free(box);
        g_object_unref(component);
        int right = boxRect.left();
        for (int offset = 0; offset < count; ++offset) {
            AtspiRect *c = atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, nullptr);
            const QRect character(c->x, c->y, c->width, c->height);
            g_free(c);
            QVERIFY2(character.width() > 0 && boxRect.contains(character), qPrintable(names[i]));
            QVERIFY(character.left() >= right);
            right = character.right();
            QCOMPARE(atspi_text_get_offset_at_point(text, character.center().x(), character.center().y(),
                                                    ATSPI_COORD_TYPE_SCREEN, nullptr),
                     offset);
        }
        g_object_unref(text);
    }
}

void TestAtspi::entriesAreReadWhole()
{
    // "10" must not be read as "1": the text and its one attribute run both end at its end.
    AtspiAccessible *timesDay = TabToQuestion4();
    QVERIFY(timesDay);
    TypeText(QStringLiteral("25"));
    QTRY_COMPARE_WITH_TIMEOUT(Text(timesDay), QStringLiteral("25"), Timeout);
    AtspiText *text = atspi_accessible_get_text_iface(timesDay);
    QVERIFY(text);
    for (int offset = 0; offset < 2; ++offset)
        QCOMPARE(AttributeRun(text, offset), std::make_tuple(0, 2, true));
    QCOMPARE(atspi_text_get_caret_offset(text, nullptr), 2);
    g_object_unref(text);
}

void TestAtspi::everyResultIsReachedFromTheKeyboard()
{
    AtspiAccessible *timesDay = TabToQuestion4();
    QVERIFY(timesDay);

    // Enter reaches the battery life; Down and Up go round the four results.
    const QList<QPair<QString, QString>> steps{
        {"Return", "Battery Life"},  {"Down", "Total Transmissions"}, {"Down", "Battery Capacity"},
        {"Down", "Total Daily Use"}, {"Down", "Battery Life"},        {"Up", "Total Daily Use"},
    };
    const QStringList texts{"325.5", "6510", "14000", "43", "325.5", "43"};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const qsizetype before = events_.size();
        Keys({steps[i].first});
        QTRY_COMPARE_WITH_TIMEOUT(LastFocus(before), steps[i].second, Timeout);
        AtspiAccessible *box = Control(steps[i].second, ATSPI_ROLE_TEXT);
        QVERIFY(HasState(box, ATSPI_STATE_FOCUSED));
        QCOMPARE(Text(box), texts[i]);
    }
    // Tab leaves the results for the inputs, as before.
    const qsizetype before = events_.size();
    Keys({"Tab"});
    QTRY_COMPARE_WITH_TIMEOUT(LastFocus(before), QStringLiteral("ZMR-130"), Timeout);
}

void TestAtspi::focusAfterALimitMessageIsTheEntry_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("target"); // the control the focus was moving to

    QTest::newRow("Tab") << "Tab"
                         << "How long does it take to respond to a call from the Callbox?";
    QTest::newRow("Enter") << "Return"
                           << "Battery Life";
    QTest::newRow("click into question 5") << "click"
                                           << "How long does it take to respond to a call from the Callbox?";
}

void TestAtspi::focusAfterALimitMessageIsTheEntry()
{
    QFETCH(QString, leave);
    QFETCH(QString, target);

    AtspiAccessible *next = Control(target, ATSPI_ROLE_TEXT);
    AtspiAccessible *timesDay = TabToQuestion4();
    QVERIFY(timesDay && next);
    TypeText(QStringLiteral("123"));
    QTRY_COMPARE_WITH_TIMEOUT(Text(timesDay), QStringLiteral("123"), Timeout);

    // Leaving it shows the limit message, which a screen reader reads as the active window.
    const QString title = QStringLiteral("Entered value is outside of limits");
    if (leave == u"click") {
        AtspiComponent *component = atspi_accessible_get_component_iface(next);
        AtspiRect *r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
        const QPoint middle = QRect(r->x, r->y, r->width, r->height).center();
        g_free(r);
        g_object_unref(component);
        QVERIFY(Run(QStringLiteral("xdotool"),
                    {"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y()), "click", "1"}));
    } else {
        Keys({leave});
    }
    QTRY_VERIFY_WITH_TIMEOUT(LastEvent(QStringLiteral("window:activate"), title) >= 0, Timeout);
    const qsizetype shown = events_.size();
    Keys({"Return"});
    QTRY_VERIFY_WITH_TIMEOUT(LastEvent(QStringLiteral("window:deactivate"), title, shown) >= 0, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(LastEvent(QStringLiteral("object:state-changed:focused"), Name(timesDay), shown) >= 0,
                             Timeout);
    // A call the program answers once it is back in its event loop: every focus event of the
    // return has been sent by then.
    QCOMPARE(Text(timesDay), QStringLiteral(" 10"));

    QTRY_COMPARE_WITH_TIMEOUT(LastFocus(shown), Name(timesDay), Timeout);
    QVERIFY(HasState(timesDay, ATSPI_STATE_FOCUSED));
    QVERIFY(!HasState(next, ATSPI_STATE_FOCUSED));
    // The keyboard is really there: typing goes into question 4.
    TypeText(QStringLiteral("7"));
    QTRY_COMPARE_WITH_TIMEOUT(Text(timesDay), QStringLiteral("7"), Timeout);
    QCOMPARE(LastFocus(shown), Name(timesDay));
}

void TestAtspi::questionsAndNotesAreRead()
{
    const struct {
        const char *group;
        const char *option;
    } groups[] = {
        {"Select a radio model.", "ZMR-130"},
        {"Select a battery.", "14,000 mAH Alkaline"},
        {"Select Automatic Turn-Off or Intercom operation.", "Auto Turn-Off"},
    };
    for (const auto &g : groups) {
        Object group = Find(window_.get(), QString::fromUtf8(g.group), ATSPI_ROLE_PANEL);
        QVERIFY2(group, g.group);
        QVERIFY2(Find(group.get(), QString::fromUtf8(g.option), ATSPI_ROLE_RADIO_BUTTON), g.option);
    }
    const auto described = [this](const QString &name, AtspiRole role) {
        Object control = Find(window_.get(), name, role);
        return control ? Take(atspi_accessible_get_description(control.get(), nullptr)) : QString();
    };
    // The note below question 3 is read with the group and with the two choices it speaks of.
    const QString note = QStringLiteral("NOTE:  Battery Saver has no effect when Auto Turn-Off is used.");
    QVERIFY(
        described(QStringLiteral("Select Automatic Turn-Off or Intercom operation."), ATSPI_ROLE_PANEL).contains(note));
    QVERIFY(described(QStringLiteral("Auto Turn-Off"), ATSPI_ROLE_RADIO_BUTTON).contains(note));
    QVERIFY(described(QStringLiteral("Battery Saver"), ATSPI_ROLE_CHECK_BOX).contains(note));
    QVERIFY(described(QStringLiteral("How long does it take to respond to a call from the Callbox?"), ATSPI_ROLE_TEXT)
                .contains(QStringLiteral("IMPORTANT:  The ZMR Reset Time must be programmed to allow for the "
                                         "response time if it is greater than 10 seconds.")));
}

void TestAtspi::fieldLifeIsReadOverTheBus()
{
    // The field window opens from the calculator's keyboard shortcut, as its own frame of the program.
    const QString title = QStringLiteral("Field Conditions and Target Life");
    Keys({"ctrl+f"});
    QTRY_VERIFY_WITH_TIMEOUT(LastEvent(QStringLiteral("window:activate"), title) >= 0, Timeout);
    Object field{nullptr, &g_object_unref};
    const auto findField = [&] {
        // Among the application's own windows only: the calculator's controls are no place to look.
        Object app = Hold(atspi_accessible_get_application(window_.get(), nullptr));
        const int count = atspi_accessible_get_child_count(app.get(), nullptr);
        for (int i = 0; i < count && !field; ++i) {
            Object frame = Hold(atspi_accessible_get_child_at_index(app.get(), i, nullptr));
            if (frame && atspi_accessible_get_role(frame.get(), nullptr) == ATSPI_ROLE_FRAME
                && Name(frame.get()) == title)
                field = std::move(frame);
        }
        return bool(field);
    };
    QTRY_VERIFY_WITH_TIMEOUT(findField(), Timeout);

    const auto entry = [&](const char *name) {
        Object found = Find(field.get(), QString::fromUtf8(name), ATSPI_ROLE_TEXT);
        held_.push_back(std::move(found));
        return held_.back().get();
    };
    AtspiAccessible *temperature = entry("Coldest temperature at the callbox (°C)");
    AtspiAccessible *reserve = entry("Reserve (%)");
    AtspiAccessible *life = entry("Field life");
    QVERIFY(temperature && reserve && life);
    // Off at the start: no field life to read.
    QCOMPARE(Text(life), QString());

    // The first worked row: alkaline at -10 °C with a reserve of 20 %.
    const struct {
        AtspiAccessible *control;
        QStringList keys;
        QString value;
    } typed[] = {{temperature, {"minus", "1", "0"}, "-10"}, {reserve, {"2", "0"}, "20"}};
    for (const auto &t : typed) {
        ClickOn(t.control);
        QTRY_VERIFY_WITH_TIMEOUT(HasState(t.control, ATSPI_STATE_FOCUSED), Timeout);
        Keys(QStringList{"ctrl+a"} + t.keys);
        QTRY_COMPARE_WITH_TIMEOUT(Text(t.control), t.value, Timeout);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Text(life), QStringLiteral("155.2"), Timeout);
    // Announced as the calculator's results are: the new text inserted, from the field life itself.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(events_.cbegin(), events_.cend(),
                                         [](const BusEvent &e) {
                                             return e.type == u"object:text-changed:insert" && e.source == u"Field life"
                                                    && e.text == u"155.2";
                                         }),
                             Timeout);
    const QString description = Take(atspi_accessible_get_description(life, nullptr));
    QVERIFY(description.contains(QStringLiteral("Usable 6720 mAH")));
    QVERIFY(description.endsWith(QStringLiteral("Field life 155.2 days")));
    QVERIFY(HasState(life, ATSPI_STATE_READ_ONLY));
    // What a screen reader has to say, for the record.
    qInfo().noquote() << "read over the bus:" << Name(life) << "|" << Text(life) << "|" << description;
}

WINDOW_TEST_MAIN(TestAtspi)
#include "tst_atspi.moc"
