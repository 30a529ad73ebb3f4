#pragma once

#include <QObject>

class QWidget;

// Tells assistive technology which control has the focus once a focus change has settled. A
// focus-lost handler that moves the focus back runs inside the toolkit's own focus change, which
// then announces the control it was moving to, last: a screen reader would name the wrong one.
class FocusAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit FocusAnnouncer(QWidget *window);

private:
    void OnFocusChanged();
    void Settle();

    QWidget *window_;
    // Focus changes since the last time the focus settled.
    int changes_ = 0;
};
