// Where the field window opens beside the calculator: a side that holds it, covering nothing,
// and on the screen whatever the screen's size.

#include "layout/besideplacement.h"

#include <QtTest>

namespace {

struct Placing {
    const char *name;
    ScreenRect calculator;
    int width, height;
    ScreenRect screen;
    ScreenRect expected;
    // Whether the field window may cover part of the calculator: no side has the room.
    bool covers;
};

// A field window of 390 x 620 beside a calculator of 600 x 392.
constexpr ScreenRect Wide{0, 0, 1920, 1080};

const Placing Placings[] = {
    {"to the right, tops lined up", {660, 344, 600, 392}, 390, 620, Wide, {1260, 344, 390, 620}, false},
    {"lifted to stay on the screen", {660, 600, 600, 392}, 390, 620, Wide, {1260, 460, 390, 620}, false},
    {"to the left where the right has no room", {1300, 344, 600, 392}, 390, 620, Wide, {910, 344, 390, 620}, false},
    {"below where neither side has room", {100, 0, 1700, 300}, 390, 620, Wide, {100, 300, 390, 620}, false},
    {"above where only the top has room", {100, 700, 1700, 380}, 390, 620, Wide, {100, 80, 390, 620}, false},
    {"the screen's free area starts after a panel", {40, 30, 600, 392}, 390, 620, {0, 30, 1920, 1050},
     {640, 30, 390, 620}, false},
    // Centred on 1280 x 1024 no side holds it: the right, the roomiest, kept on the screen.
    {"no side has the room", {340, 316, 600, 392}, 390, 620, {0, 0, 1280, 1024}, {890, 316, 390, 620}, true},
    {"a small screen", {0, 0, 600, 392}, 390, 620, {0, 0, 800, 640}, {410, 0, 390, 620}, true},
};

bool Overlap(const ScreenRect &a, const ScreenRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

QString Show(const ScreenRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

} // namespace

class TestBesidePlacement : public QObject {
    Q_OBJECT

private slots:
    void placesBeside_data();
    void placesBeside();
};

void TestBesidePlacement::placesBeside_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(Placings); ++i)
        QTest::newRow(Placings[i].name) << static_cast<int>(i);
}

void TestBesidePlacement::placesBeside()
{
    QFETCH(int, row);
    const Placing &p = Placings[row];
    const ScreenRect placed = PlaceBeside(p.calculator, p.width, p.height, p.screen);
    QCOMPARE(Show(placed), Show(p.expected));
    // Where a side had the room, nothing of the calculator is covered.
    QCOMPARE(Overlap(placed, p.calculator), p.covers);
    // On the screen, always.
    QVERIFY(placed.left >= p.screen.left && placed.left + placed.width <= p.screen.left + p.screen.width);
    QVERIFY(placed.top >= p.screen.top && placed.top + placed.height <= p.screen.top + p.screen.height);
}

QTEST_APPLESS_MAIN(TestBesidePlacement)
#include "tst_besideplacement.moc"
