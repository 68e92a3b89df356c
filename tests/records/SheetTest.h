#pragma once

#include "WindowTest.h"

#include "platform/ui/FlexGrid.h"
#include "shell/WindowKit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// Helpers of the record windows' tests.
namespace SheetTest {

using Record = Ui::ScriptedDialogs::Record;

inline Record message(const QString &prompt, int style, const QString &title)
{
    return {Ui::ScriptedDialogs::Kind::Message, prompt, style, title};
}

// Opens a per-employee window for one employee.
inline void open(const QString &name, const QString &number)
{
    Shell::OpenForEmployee(name, number);
}

// A click on a data row (from 1) of a list, as the clerk clicks it.
inline void clickRow(Ui::FlexGrid *grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Replaces a box's text by typing, as the clerk does.
inline void type(QWidget *box, const QString &text)
{
    ClerkInput::typeInto(box, text);
}

// A key pressed in a control that has the focus.
inline void press(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused && control->window() == focused->window() ? focused : control, key, modifiers);
}

inline void exec(const QString &sql, const QVariantList &binds = {})
{
    TestSession::db().exec(sql, binds);
}

} // namespace SheetTest
