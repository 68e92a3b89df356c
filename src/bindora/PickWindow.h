#pragma once

#include "platform/ui/Dialogs.h"

#include <QDialog>

namespace Db {
class Recordset;
}

namespace Server {
struct ListDefinition;
}

namespace Ui {
class FocusColours;
}

namespace Bindora {

class ListBrowser;
struct ListItem;

// The pick window of a list: a search box over the list's rows. Enter or a double
// click takes the current row, Esc closes without one.
class PickWindow : public QDialog, public Ui::Pickable {
    Q_OBJECT

public:
    // `rows` is the list's sp_Bindora_GetList result; the window opens on `text`.
    PickWindow(const Server::ListDefinition &definition, const Db::Recordset &rows, const QString &text,
        QWidget *parent = nullptr);
    ~PickWindow() override;

    ListBrowser &browser() const { return *m_browser; }
    // The row taken; valid once the window was accepted.
    const ListItem &taken() const;

    bool selectCode(const QString &code) override;

public Q_SLOTS:
    // Takes the current row; does nothing when no row is current.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ListBrowser *m_browser;
    Ui::FocusColours *m_colours;
};

} // namespace Bindora
