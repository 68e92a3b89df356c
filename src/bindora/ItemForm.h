#pragma once

#include "bindora/ListItem.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QLineEdit;

namespace Server {
struct ListDefinition;
}

namespace Ui {
class EntryBox;
class FocusColours;
class KeyboardMovement;
} // namespace Ui

namespace Bindora {

// The small form of the table editor that adds or changes one row: code,
// description and the list's extra columns (dates in a date box). Enter moves to the
// next field; OK (or F2) hands the row to `save`; when the server refuses it the
// reason is shown and the form stays open. A date box holds a real date or nothing: a
// date that does not exist is refused before anything is sent.
class ItemForm : public QDialog {
    Q_OBJECT

public:
    // Writes the row; throws Db::Error with the reason when the server refuses it.
    using Save = std::function<void(const ListItem &)>;

    // `headings` are the list's column headings (code, description, extras); `title`
    // names the list in the form's caption and messages.
    ItemForm(const Server::ListDefinition &definition, const QString &title, const QStringList &headings,
        const ListItem &item, bool adding, Save save, QWidget *parent = nullptr);
    ~ItemForm() override;

    // The row as typed (blanks around each value dropped).
    ListItem item() const;
    // Whether the row was written.
    bool saved() const { return m_saved; }

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_title;
    Save m_save;
    bool m_saved = false;
    Ui::EntryBox *m_code;
    Ui::EntryBox *m_name;
    QList<QLineEdit *> m_extras;
    QStringList m_headings;
    Ui::KeyboardMovement *m_keys;
    Ui::FocusColours *m_colours;
};

} // namespace Bindora
