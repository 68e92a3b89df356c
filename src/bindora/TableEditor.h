#pragma once

#include "platform/ui/Dialogs.h"

#include <QDialog>

class QPushButton;

namespace Server {
struct ListDefinition;
}

namespace Ui {
class FocusColours;
}

namespace Bindora {

class ListBrowser;
class ListStore;
struct ListItem;

// The list's own window: its rows with a search box, and the buttons Add, Edit,
// Delete, Select and Close. Add (F5 or Insert) and Edit open an ItemForm; Delete asks
// first. A refusal of the server is shown and leaves the table as it was; after a
// refusal the rows are read again (a code another clerk added meanwhile shows, a row
// another clerk deleted goes) while the form keeps what was typed. Lists that are not
// editable show no Add, Edit or Delete.
//
// Opened to pick, Select (Enter, a double click) takes the current row and accepts the
// window. Opened to edit the table (the Setup menu), there is no Select: Enter and a
// double click open the row's form. Close rejects the window either way.
class TableEditor : public QDialog, public Ui::Pickable {
    Q_OBJECT

public:
    enum class Purpose { Pick, Edit };

    // `title` names the list in the window's caption; empty takes the list's own title.
    explicit TableEditor(const ListStore &store, Purpose purpose = Purpose::Pick, const QString &title = QString(),
        QWidget *parent = nullptr);
    ~TableEditor() override;

    ListBrowser &browser() const { return *m_browser; }
    // The row taken; valid once the window was accepted.
    const ListItem &taken() const;

    bool selectCode(const QString &code) override;

public Q_SLOTS:
    void addItem();
    void editItem();
    void deleteItem();
    // Takes the current row; does nothing when no row is current.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Server::ListDefinition &definition() const;
    void reload();
    // After a refusal of the server: the rows read again where they can be.
    void readAgainAfterRefusal();
    // Opens the form on a row and writes it on OK; true when it was written.
    bool runForm(const ListItem &item, bool adding);
    void updateButtons();
    // Enter or a double click on a row.
    void rowTaken();

    const ListStore &m_store;
    const Purpose m_purpose;
    const QString m_title;
    ListBrowser *m_browser;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_select;
    QPushButton *m_close;
    Ui::FocusColours *m_colours;
};

} // namespace Bindora
