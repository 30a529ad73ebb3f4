#pragma once

#include <QColor>
#include <QWidget>

#include <array>

// One stacked bar of the six daily uses, each part as wide as the core gives it.
class UseBar : public QWidget {
    Q_OBJECT
public:
    explicit UseBar(QWidget *parent);

    // The shares, percent, in the calculation's order; the read-out is what assistive technology reads.
    void SetShares(const std::array<double, 6> &sharePercent, const QString &readOut);
    const std::array<double, 6> &Shares() const { return shares_; }

    // The colour of a part, also used for its key beside its row.
    static QColor PartColour(std::size_t part);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<double, 6> shares_{};
};
