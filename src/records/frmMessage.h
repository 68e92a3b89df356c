#pragma once

#include "shell/LoadedVersion.h"
#include "shell/RecordFrame.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The memo of one employee (a window of its own, outside the main window): the memo
// last posted, who posted it and when, and the post of a new one, which replaces the
// memo as read.
class frmMessage : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmMessage();

    // Posts the memo text (blanks around it removed) in the name of the user, then closes.
    void Save();
    // A memo typed and not posted: Close, Esc and whatever replaces the window ask first.
    bool hasUnsavedChanges() const override;

    // What the window's tests reach, by name: the buttons by number (3 is Save).
    QPlainTextEdit *messageBox() const { return txtMessage; }
    QLabel *postedBy() const { return lblPostedby; }
    QPushButton *fileButton(int index) const { return cmdFileValue.at(std::size_t(index)); }

protected:
    void setupControls(QWidget *body) override;
    void buildContent(QWidget *area) override;
    void onUnload() override;
    void employeeLoaded(const QString &number) override;

private:
    // The controls of the current load.
    QPlainTextEdit *txtMessage = nullptr;
    QLabel *lblPostedby = nullptr;
    std::vector<QPushButton *> cmdFileValue;
    // The memo as read for the employee shown ("" without one).
    QString m_shownMemo;
    // The employee's memos as read (every post is a row; the newest shows): a post is
    // refused when another was posted since.
    Shell::LoadedVersion m_memos{QStringLiteral("EmployeeMemo"), &loadedEmployee()};

    void readMemo(const QString &number);
};
