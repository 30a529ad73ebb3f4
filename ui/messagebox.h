#pragma once

#include <QMessageBox>

// The program's message box: it lets its last frame settle before it goes. No Q_OBJECT: to Qt
// and to screen readers it stays a QMessageBox.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void done(int result) override;

    // Shows text with title and one OK button over parent, and waits until it is answered.
    static void ShowPlain(QWidget *parent, const QString &text, const QString &title);
};
