// The widths of the bar of daily uses: the parts fill the bar exactly, pixel for pixel.

#include "core/sharebar.h"

#include <QtTest>

#include <numeric>

class TestShareBar : public QObject {
    Q_OBJECT

private slots:
    void barWidthsFillTheBar_data();
    void barWidthsFillTheBar();
};

void TestShareBar::barWidthsFillTheBar_data()
{
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("widths");

    // The start values' shares.
    QTest::newRow("start values") << QList<double>{6.9, 35.5, 4.9, 1.4, 6.9, 44.4} << 360
                                  << QList<int>{25, 128, 17, 5, 25, 160};
    // Three thirds of 100 pixels: the pixel left over goes to the first of the equal remainders.
    QTest::newRow("thirds") << QList<double>{1, 1, 1, 0, 0, 0} << 100 << QList<int>{34, 33, 33, 0, 0, 0};
    QTest::newRow("nothing used") << QList<double>{0, 0, 0, 0, 0, 0} << 100 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("no width") << QList<double>{1, 2, 3, 4, 5, 6} << 0 << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestShareBar::barWidthsFillTheBar()
{
    QFETCH(QList<double>, shares);
    QFETCH(int, width);
    QFETCH(QList<int>, widths);

    std::array<double, 6> in{};
    std::copy(shares.begin(), shares.end(), in.begin());
    const std::array<int, 6> out = ShareBarWidths(in, width);
    QCOMPARE(QList<int>(out.begin(), out.end()), widths);
}

QTEST_APPLESS_MAIN(TestShareBar)
#include "tst_sharebar.moc"
