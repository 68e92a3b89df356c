#pragma once

#include "KeyboardMovement.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QWidget;

namespace Ui {

class DateBox;
class EntryBox;
class FocusColours;
class MemoBox;

// A pick list as a code box uses it.
struct Picker {
    // Shows the list, given the description beside the box; true when a row was taken.
    std::function<bool(const QString &description)> show;
    // The code of the row taken.
    std::function<QString()> code;
    // The description of a code.
    std::function<QString(const QString &code)> describe;
};

// One field of a field form: its control array and number, its caption, where its
// value comes from and goes to, and its rules.
struct Field {
    enum class Kind {
        Text, // txtFileValue(index)
        Date, // dtpFileValue(index), a masked "##/##/####" box
        Check, // chkFileValue(index): "1" ticked, "2" greyed, "0" clear
        Option, // optFileValue(index) and optFileValue(second): "True" picks the first
        Code, // txtFileValue(index) with cmdShowList(second) and lblDescription(second)
        Memo, // txtFileValue(index) of several lines, in memoFileValue: Enter starts a new line
    };
    using Getter = std::function<QString()>;
    using Setter = std::function<void(const QString &)>;

    static Field text(int index, const QString &caption, Getter get, Setter set);
    static Field date(int index, const QString &caption, Getter get, Setter set);
    static Field check(int index, const QString &caption, Getter get, Setter set);
    // An option pair: `index` stands for "True", `second` for "False".
    static Field option(
        int index, const QString &caption, int second, const QString &secondCaption, Getter get, Setter set);
    // A code box; its pick button and description label carry the number `second`.
    static Field code(int index, int second, const QString &caption, Picker picker, Getter get, Setter set);
    // Free text of several lines (remarks): Enter starts a new line, Ctrl+Enter and Tab
    // move on; the text is stored with its line breaks.
    static Field memo(int index, const QString &caption, Getter get, Setter set);

    // Rules, chained: Field::text(...).numeric().maxLength(10).
    Field &numeric(); // the text must read as a number, or be empty
    // The text must read as an amount of zero or more that a money column holds (the
    // range of Core::Currency), or be empty. Implies numeric().
    Field &amount();
    Field &maxLength(int length);
    Field &readOnly();
    // Where the value lives in a row read by column name (a list's row, a record read by
    // member name): `name`, and for a code box the column of the description shown
    // beside it (none: the picker describes the code). See FieldForm::loadRow.
    Field &column(const QString &name, const QString &description = QString());

    Kind kind = Kind::Text;
    int index = 0;
    int second = -1;
    // The label (text, date and code boxes: the caption label beside the box, and the
    // field's name in messages) or the control's own text (check box, first option).
    QString caption;
    QString secondCaption;
    Getter get;
    Setter set;
    Picker picker;
    bool isNumber = false;
    bool isAmount = false;
    bool isReadOnly = false;
    int length = 0; // 0: no limit
    QString columnName;
    QString descriptionColumn;

    // The caption as a message names the field: "&&" as "&", no blanks around.
    QString name() const;
};

// The fields of a window, built from a table: the control arrays, load from the record
// and copy-back, the checks before a save, the changed flag, the pick buttons and F3,
// the focus colours and the keyboard movement.
//
// A window keeps one form for its whole life and builds the controls at each load:
//
//     m_form.build(body);            // every control, in body, not laid out
//     ... lay them out: m_form.row(grid, 0, Kind::Text, 40) or the arrays ...
//     m_form.attach(body);           // keys, colours, change tracking
//     m_form.load();                 // in the load handling; the form is unchanged
//     ...
//     if (m_form.checkFields(title)) { m_form.store(); ... m_form.setChanged(false); }
//     m_form.clear();                // in the unload handling
//
// What the user types or picks makes the form changed; loading does not.
//
// The form lives as long as the window, its controls one load: connect to its signals
// with the load's body (or a control in it) as the receiver, never the window, or each
// load adds one more connection and one key acts several times.

class FieldForm : public QObject {
    Q_OBJECT

public:
    explicit FieldForm(std::vector<Field> fields, QObject *parent = nullptr);
    ~FieldForm() override;

    const std::vector<Field> &fields() const { return m_fields; }
    // Every typed letter upper-cased (set before build). A typed ' always becomes `.
    void setUpperCase(bool on) { m_upperCase = on; }
    // The declared length of a text field's column (0: none), for the fields without a
    // maxLength of their own: their boxes then take no more (set before build).
    void setLengthOf(std::function<int(const Field &field)> lengthOf) { m_lengthOf = std::move(lengthOf); }

    // The control arrays of the current load, by number; a number without a field
    // holds nullptr. All empty before build and after clear.
    std::vector<EntryBox *> txtFileValue;
    std::vector<DateBox *> dtpFileValue;
    std::vector<QCheckBox *> chkFileValue;
    std::vector<QRadioButton *> optFileValue;
    std::vector<QToolButton *> cmdShowList;
    std::vector<QLabel *> lblDescription;
    // The text boxes of several lines, by their txtFileValue number (their place in
    // txtFileValue holds nullptr).
    std::vector<MemoBox *> memoFileValue;

    void build(QWidget *body);
    // After the window has laid the controls out. `keys` is the window's keyboard
    // movement when it has one already; otherwise the form makes one.
    void attach(QWidget *body, KeyboardMovement *keys = nullptr);
    void clear();
    bool isBuilt() const
    {
        return !txtFileValue.empty() || !dtpFileValue.empty() || !chkFileValue.empty() || !memoFileValue.empty();
    }

    // The control of a field (the first option of a pair).
    QWidget *control(Field::Kind kind, int index) const;
    const Field *fieldOf(const QWidget *control) const;
    // A caption label for a text, date or code box (its buddy is the box), named
    // lblLabel(n) for txtFileValue(n) and lblDate(n) for dtpFileValue(n).
    QLabel *caption(Field::Kind kind, int index, QWidget *parent) const;
    // Caption and box in `row` of `grid` (a code box also its pick button and label:
    // columns 0 to 3); the box spans `span` columns.
    void row(QGridLayout *grid, int row, Field::Kind kind, int index, int span = 1) const;
    // The style of the caption and description labels.
    static QString labelStyleSheet();
    KeyboardMovement *keys() const { return m_keys; }

    // Every field from its getter. The form is unchanged afterwards.
    void load();
    // Every field into its setter.
    void store() const;

    // A row read by column name: the text of a column, "" for one it lacks.
    using Row = std::function<QString(const QString &column)>;
    // Every field that names its column (Field::column) from `row`, the way load() reads
    // the getters: the form is unchanged afterwards. A window whose values come from a
    // list's row or a record's members declares each field's column once and needs no
    // getter, no setter and no box-by-box copying:
    //
    //     Field::code(7, 7, "Association ", picker, {}, {}).column("ClubCode", "Association")
    //     m_form.loadRow([&](const QString &column) { return list.cell(row, column); });
    //     for (const QString &argument : table.save.arguments)   // the declared order
    //         call << value(*m_form.fieldAt(argument));
    void loadRow(const Row &row);
    // The field that names `column`; nullptr when none does.
    const Field *fieldAt(const QString &column) const;
    // The text each kind stores.
    QString value(const Field &field) const;
    void setValue(const Field &field, const QString &value);

    // The first field whose text cannot be saved: a date box partly typed or holding an
    // impossible date, a number box that does not read as a number, an amount box below
    // zero or beyond its column. nullptr when all can be saved.
    const Field *invalidField() const;
    // Why the field's text cannot be saved, in words that name it; "" when it can.
    QString refusal(const Field &field) const;
    // Checks the fields: on the first that cannot be saved it tells the user (its name,
    // OK button, `title`), shows its tab, puts the focus on it and returns false.
    bool checkFields(const QString &title);

    // The pick list of code box `index`: a taken row puts its code into the box and its
    // description beside it.
    void pick(int index);

    // Where Esc asks the window to close: in a field of the form (the default), or
    // wherever the focus is in the window (a button, a tab, a check box too).
    void setEscapeClosesAnywhere(bool anywhere) { m_escapeAnywhere = anywhere; }

    bool isChanged() const { return m_changed; }
    void setChanged(bool changed);
    // A button whose enabled state shows the changed flag (the window's Save).
    void setSaveButton(QAbstractButton *button);

Q_SIGNALS:
    // The user changed a field.
    void changed();
    // Esc in a field of the form (or anywhere: setEscapeClosesAnywhere).
    void closeRequested();
    // F2 anywhere in the window.
    void saveRequested();

private:
    void edited();
    void focusField(QWidget *control);

    std::vector<Field> m_fields;
    bool m_upperCase = false;
    std::function<int(const Field &field)> m_lengthOf;
    bool m_loading = false;
    bool m_changed = false;
    bool m_escapeAnywhere = false;
    QPointer<QAbstractButton> m_save;
    QPointer<KeyboardMovement> m_keys;
    QPointer<QWidget> m_body;
    QHash<const QWidget *, const Field *> m_byControl;
};

} // namespace Ui
