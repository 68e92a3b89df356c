#pragma once

#include "shell/RecordFrame.h"

#include <functional>

class QPushButton;

// The allowances of one employee: New (the button, Ctrl+A or the popup's item) picks an
// allowance code and opens the entry, Enter or a double-click opens the current row, the
// popup's Delete opens the removal. The walk buttons, with their keys' captions, are
// always shown; as the window walks no list, each step stands at an end and says so.
class frmAllowance : public Shell::RecordFrame {
    Q_OBJECT

public:
    frmAllowance();

    // Opens the current row in the entry window.
    Q_INVOKABLE void ShowFileWindow();

    // What the window's tests reach, by name.
    QPushButton *newButton() const { return cmdAddNew; }

protected:
    void buildContent(QWidget *area) override;
    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    void recordAction(const QString &key) override;
    void onActivate() override;

private:
    // The controls of the current load.
    QPushButton *cmdAddNew = nullptr;

    void addNew();
    void removeCurrent();
    // Hands the dialog the allowance `line` (read by the list's column names) and the
    // employee on screen, shows it modal with the list hidden, then the list again, read
    // anew.
    void runModal(Shell::MirraneWindow &dialog, const std::function<QString(const QString &)> &line);
    // The list's current row by column name (the date granted as "MM/dd/yyyy").
    std::function<QString(const QString &)> currentLine() const;
    // The version of the employee's line of `code` as the list shows it; "" when it has none.
    QString listedVersion(const QString &code) const;
    bool hasRow() const;
};
