#pragma once

#include <QWidget>

class QTableView;

namespace Db {
class Recordset;
}

namespace Server {
struct ListDefinition;
}

namespace Ui {
class EntryBox;
}

namespace Bindora {

class ListFilter;
class ListModel;

// The search box and the rows of a pick list, shared by the pick window and the
// table editor. Typing in the search box narrows the rows at once; Up, Down,
// Page Up and Page Down move through the rows from there; Enter or a double click
// takes the current row (taken()). Typing in the rows goes on in the search box.
class ListBrowser : public QWidget {
    Q_OBJECT

public:
    explicit ListBrowser(const Server::ListDefinition &definition, QWidget *parent = nullptr);

    ListModel &model() const { return *m_model; }
    QTableView *view() const { return m_view; }
    Ui::EntryBox *searchBox() const { return m_search; }

    // Replaces the rows (a sp_Bindora_GetList result); the search stays.
    void load(const Db::Recordset &set);

    // Starts on a text: the row whose code or description it is, else the text as
    // the search when it narrows the rows to some; the first row otherwise.
    void openOn(const QString &text);
    // Makes the row of a code current, clearing the search when it hides it.
    bool selectCode(const QString &code);
    void setSearch(const QString &text);

    // The model row of the current row; -1 when none is current.
    int currentRow() const;

    // A width that shows the columns without crowding them.
    int preferredWidth() const;

Q_SIGNALS:
    void taken();
    void currentChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow(int modelRow);
    void keepACurrentRow();
    void selectFirstRow();
    void fitColumns();

    ListModel *m_model;
    ListFilter *m_filter;
    Ui::EntryBox *m_search;
    QTableView *m_view;
};

} // namespace Bindora
