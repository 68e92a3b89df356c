/*
 * Builds and runs a data-entry form from a list of Field descriptions. build() makes the controls
 * of each field — a text box, a code box with a pick button and description label, a memo, a date
 * box, a tick box, or a pair of option buttons — and keeps them in per-kind arrays indexed by
 * field number. attach() wires the keys and the focus colours, and row() places the controls in a
 * grid. load() and loadRow() fill the controls through setValue() with change tracking muted;
 * store() hands each value back through the field's setter. User edits set the changed flag,
 * enable the save button and emit changed().
 */
#include "FieldForm.h"

#include "DateBox.h"
#include "Dialogs.h"
#include "EntryBox.h"
#include "EntryWidgets.h"
#include "FocusColours.h"
#include "KeyboardMovement.h"
#include "MemoBox.h"
#include "platform/core/Convert.h"
#include "platform/core/Currency.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace Ui {

namespace {

// The fixed height of single-line boxes, captions, pick buttons and description labels; a memo is
// at least three of these.
constexpr int kRowHeight = 22;

QFont entryFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

// The value of the number a text starts with, as status columns are read: blanks
// first are skipped, anything after the number is ignored, no number is 0.
double leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    // One sign is allowed, then digits with at most one point: std::exchange returns the old flag,
    // so a second '.' ends the scan. " 2.5x" gives 2.5, "1.2.3" gives 1.2, and "abc" gives 0.
    if (end < trimmed.size() && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    while (end < trimmed.size()
        && (trimmed[end].isDigit() || (trimmed[end] == QLatin1Char('.') && !std::exchange(point, true))))
        ++end;
    return Core::toNumber(QStringView(trimmed).left(end)).value_or(0.0);
}

// A flag reads as true when it is "True" or a number other than 0.
bool readsTrue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    // A text that is neither "True" nor a readable number gives false.
    const auto number = Core::toNumber(trimmed);
    return number && *number != 0.0;
}

template <class T> T *at(const std::vector<T *> &array, int index)
{
    // A negative index, one past the end, or a slot that was never filled gives nullptr.
    return index >= 0 && std::size_t(index) < array.size() ? array[std::size_t(index)] : nullptr;
}

template <class T> void put(std::vector<T *> &array, int index, T *control)
{
    // The array grows with nullptr gaps up to the index, so field numbers need not be dense. A
    // later put at the same index replaces the earlier control.
    if (std::size_t(index) >= array.size())
        array.resize(std::size_t(index) + 1, nullptr);
    array[std::size_t(index)] = control;
}

// A box of several lines puts the cursor after its text instead of selecting it: the
// Enter that starts a new line must never replace a remark typed before.
void toEnd(QPlainTextEdit *memo)
{
    memo->moveCursor(QTextCursor::End);
}

// Selects a box's whole text when it is entered (after the click that gave it the focus).
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // Always returns false, so the control still gets its own focus events. The mark set on
    // focus-out is what later makes entersField treat a focus-in as getting the keys back.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *field = qobject_cast<QWidget *>(watched);
        if (!field)
            return false;
        if (event->type() == QEvent::FocusOut)
            noteKeysLeft(field);
        if (event->type() == QEvent::FocusIn && entersField(field, static_cast<QFocusEvent *>(event)->reason())) {
            // Deferred to the event loop so that the mouse press that follows the focus-in has
            // placed the cursor first. With the box as context, the call is dropped if the box is
            // deleted first.
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(watched))
                QTimer::singleShot(0, memo, [memo] { toEnd(memo); });
        }
        return false;
    }
};

} // namespace

// ---------------------------------------------------------------------------------
// Field

Field Field::text(int index, const QString &caption, Getter get, Setter set)
{
    // The base factory. The other kinds call it and then set their kind and extras.
    Field f;
    f.kind = Kind::Text;
    f.index = index;
    f.caption = caption;
    f.get = std::move(get);
    f.set = std::move(set);
    return f;
}

Field Field::date(int index, const QString &caption, Getter get, Setter set)
{
    Field f = text(index, caption, std::move(get), std::move(set));
    f.kind = Kind::Date;
    return f;
}

Field Field::check(int index, const QString &caption, Getter get, Setter set)
{
    Field f = text(index, caption, std::move(get), std::move(set));
    f.kind = Kind::Check;
    return f;
}

// index and caption describe the first button, second and secondCaption the other. Both buttons
// map to this one field.
Field Field::option(int index, const QString &caption, int second, const QString &secondCaption, Getter get, Setter set)
{
    Field f = text(index, caption, std::move(get), std::move(set));
    f.kind = Kind::Option;
    f.second = second;
    f.secondCaption = secondCaption;
    return f;
}

// second numbers the pick button and the description label; index numbers the text box.
Field Field::code(int index, int second, const QString &caption, Picker picker, Getter get, Setter set)
{
    Field f = text(index, caption, std::move(get), std::move(set));
    f.kind = Kind::Code;
    f.second = second;
    f.picker = std::move(picker);
    return f;
}

Field Field::memo(int index, const QString &caption, Getter get, Setter set)
{
    Field f = text(index, caption, std::move(get), std::move(set));
    f.kind = Kind::Memo;
    return f;
}

Field &Field::numeric()
{
    // The modifiers return the field itself so they can be chained, as in
    // Field::text(...).numeric().maxLength(5).
    isNumber = true;
    return *this;
}

Field &Field::amount()
{
    // An amount is also a number, so refusal() checks it as one before the amount checks.
    isNumber = true;
    isAmount = true;
    return *this;
}

Field &Field::maxLength(int n)
{
    length = n;
    return *this;
}

Field &Field::readOnly()
{
    isReadOnly = true;
    return *this;
}

Field &Field::column(const QString &name, const QString &description)
{
    columnName = name;
    descriptionColumn = description;
    return *this;
}

QString Field::name() const
{
    // Turns a caption's doubled ampersand into one and trims it: "Pay && Tax " gives "Pay & Tax".
    return QString(caption).replace(QLatin1String("&&"), QLatin1String("&")).trimmed();
}

// ---------------------------------------------------------------------------------
// FieldForm

FieldForm::FieldForm(std::vector<Field> fields, QObject *parent)
    : QObject(parent)
    , m_fields(std::move(fields))
{
}

FieldForm::~FieldForm() = default;

QString FieldForm::labelStyleSheet()
{
    // These rules select labels by the "kind" property that caption() sets to "caption" and
    // build() sets to "description".
    return QStringLiteral(
        "QLabel[kind=\"caption\"] { background-color: rgb(164, 191, 242); border: 1px solid rgb(112, 128, 160);"
        " padding: 0px 3px; }"
        "QLabel[kind=\"description\"] { background-color: rgb(226, 208, 160); color: rgb(128, 0, 0);"
        " border: 1px solid rgb(150, 130, 90); padding: 0px 3px; }");
}

void FieldForm::build(QWidget *body)
{
    // Calling clear() first drops the previous build's pointers and connections, so each build
    // starts from empty arrays.
    clear();
    // The map's values point into m_fields, so they stay valid only while m_fields is not resized.
    const auto track = [this](QWidget *control, const Field &field) { m_byControl.insert(control, &field); };

    for (const Field &field : m_fields) {
        switch (field.kind) {
        case Field::Kind::Text:
        case Field::Kind::Code: {
            auto *box = new EntryBox(body);
            box->setObjectName(QStringLiteral("txtFileValue%1").arg(field.index));
            box->setUpperCase(m_upperCase);
            box->setFont(entryFont());
            box->setFixedHeight(kRowHeight);
            box->setReadOnly(field.isReadOnly);
            // The field's own maxLength comes first, then m_lengthOf when it is set. A result of 0
            // leaves the box's default limit.
            const int length = field.length > 0 ? field.length : m_lengthOf ? m_lengthOf(field) : 0;
            if (length > 0)
                box->setMaxLength(length);
            if (field.isNumber)
                box->setAlignment(Qt::AlignRight);
            // A read-only box changes only by code: that is no edit. It shows the start of
            // what it is given (a long position or title), not its end.
            if (!field.isReadOnly)
                connect(box, &QLineEdit::textChanged, this, &FieldForm::edited);
            else
                connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
            // Code boxes share the text array with plain text boxes, under the field's index.
            put(txtFileValue, field.index, box);
            track(box, field);
            if (field.kind == Field::Kind::Code) {
                box->setFixedWidth(72);
                auto *button = new QToolButton(body);
                button->setObjectName(QStringLiteral("cmdShowList%1").arg(field.second));
                button->setText(QStringLiteral("..."));
                button->setFixedSize(kRowHeight, kRowHeight);
                button->setToolTip(QStringLiteral("Pick from the list (F3)"));
                button->setEnabled(!field.isReadOnly);
                // Only the index is captured, and pick() looks the field up again by that number.
                connect(button, &QToolButton::clicked, this, [this, index = field.index] { pick(index); });
                put(cmdShowList, field.second, button);
                auto *description = new QLabel(body);
                description->setObjectName(QStringLiteral("lblDescription%1").arg(field.second));
                description->setProperty("kind", QStringLiteral("description"));
                description->setWordWrap(true);
                description->setFixedHeight(kRowHeight);
                // An ignored horizontal policy keeps a long description from widening its grid
                // column.
                description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                put(lblDescription, field.second, description);
            }
            break;
        }
        case Field::Kind::Memo: {
            auto *box = new MemoBox(body);
            box->setObjectName(QStringLiteral("txtFileValue%1").arg(field.index));
            box->setUpperCase(m_upperCase);
            box->setFont(entryFont());
            box->setMinimumHeight(kRowHeight * 3);
            box->setReadOnly(field.isReadOnly);
            if (field.length > 0)
                box->setMaxLength(field.length);
            if (!field.isReadOnly)
                connect(box, &QPlainTextEdit::textChanged, this, &FieldForm::edited);
            put(memoFileValue, field.index, box);
            track(box, field);
            break;
        }
        case Field::Kind::Date: {
            auto *box = new DateBox(body);
            box->setObjectName(QStringLiteral("dtpFileValue%1").arg(field.index));
            box->setFont(entryFont());
            box->setFixedHeight(kRowHeight);
            // Sized to a sample text one digit wider than the mask, plus 14 pixels.
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 14);
            box->setReadOnly(field.isReadOnly);
            // A date box connects edited even when read-only; changes made by setValue during a
            // load are muted by m_loading.
            connect(box, &QLineEdit::textChanged, this, &FieldForm::edited);
            put(dtpFileValue, field.index, box);
            track(box, field);
            break;
        }
        case Field::Kind::Check: {
            auto *check = new QCheckBox(field.caption, body);
            check->setObjectName(QStringLiteral("chkFileValue%1").arg(field.index));
            check->setEnabled(!field.isReadOnly);
            // clicked comes only from the user (or click()), not from setCheckState, so loading a
            // value marks nothing as changed.
            connect(check, &QCheckBox::clicked, this, [this, check] {
                // A greyed state is shown as loaded; a click makes it an ordinary tick box.
                check->setTristate(false);
                edited();
            });
            put(chkFileValue, field.index, check);
            track(check, field);
            break;
        }
        case Field::Kind::Option:
            // Makes the two buttons of the pair from (index, caption) and (second, secondCaption),
            // both tracked to the same field.
            for (const auto &[index, text] :
                {std::pair(field.index, field.caption), {field.second, field.secondCaption}}) {
                auto *option = new QRadioButton(text, body);
                option->setObjectName(QStringLiteral("optFileValue%1").arg(index));
                option->setEnabled(!field.isReadOnly);
                connect(option, &QRadioButton::clicked, this, &FieldForm::edited);
                put(optFileValue, index, option);
                track(option, field);
            }
            break;
        }
    }
}

void FieldForm::attach(QWidget *body, KeyboardMovement *keys)
{
    m_body = body;
    // Without a given KeyboardMovement, one is made as a child of body.
    m_keys = keys ? keys : new KeyboardMovement(body);
    // F3 opens the list only when the focused control belongs to a code field.
    connect(m_keys, &KeyboardMovement::pickPressed, body, [this](QWidget *focused) {
        const Field *field = fieldOf(focused);
        if (field && field->kind == Field::Kind::Code)
            pick(field->index);
    });
    connect(m_keys, &KeyboardMovement::savePressed, body, [this] { Q_EMIT saveRequested(); });
    // Escape asks to close when m_escapeAnywhere is set, or when the focus is in a field other
    // than an option pair. Otherwise, with the focus on an option button, another widget or
    // nowhere, it does nothing here.
    connect(m_keys, &KeyboardMovement::escapePressed, body, [this] {
        const Field *field = fieldOf(QApplication::focusWidget());
        if (m_escapeAnywhere || (field && field->kind != Field::Kind::Option))
            Q_EMIT closeRequested();
    });

    auto *colours = new FocusColours(body);
    colours->watch(body);
    auto *select = new SelectOnFocus(body);
    // Only field controls get the selection filter; pick buttons and labels are not in
    // m_byControl. The const_cast is needed because the map keys are const pointers.
    for (auto it = m_byControl.cbegin(); it != m_byControl.cend(); ++it)
        const_cast<QWidget *>(it.key())->installEventFilter(select);
}

void FieldForm::clear()
{
    // A window connects to the form at each load with that load's controls as the
    // receiver; those connections end here, so that one key never acts twice.
    if (m_body)
        disconnect(this, nullptr, m_body, nullptr);
    m_body = nullptr;
    // Only the pointers are dropped here: the widgets stay with their parent, and m_keys is not
    // deleted.
    txtFileValue.clear();
    dtpFileValue.clear();
    chkFileValue.clear();
    optFileValue.clear();
    cmdShowList.clear();
    lblDescription.clear();
    memoFileValue.clear();
    m_byControl.clear();
    m_keys = nullptr;
    m_changed = false;
}

QWidget *FieldForm::control(Field::Kind kind, int index) const
{
    // Text and code boxes share one array, and an option is found by either of its two numbers.
    switch (kind) {
    case Field::Kind::Text:
    case Field::Kind::Code:
        return at(txtFileValue, index);
    case Field::Kind::Date:
        return at(dtpFileValue, index);
    case Field::Kind::Check:
        return at(chkFileValue, index);
    case Field::Kind::Option:
        return at(optFileValue, index);
    case Field::Kind::Memo:
        return at(memoFileValue, index);
    }
    return nullptr;
}

const Field *FieldForm::fieldOf(const QWidget *control) const
{
    // A null control or one not made by build() gives nullptr.
    return control ? m_byControl.value(control, nullptr) : nullptr;
}

QLabel *FieldForm::caption(Field::Kind kind, int index, QWidget *parent) const
{
    // A new label is made on each call; the caller's parent owns it.
    QWidget *box = control(kind, index);
    const Field *field = fieldOf(box);
    auto *label = new QLabel(field ? field->caption : QString(), parent);
    // Named by its box: lblLabel(n) beside txtFileValue(n), lblDate(n) beside dtpFileValue(n).
    label->setObjectName(
        (kind == Field::Kind::Date ? QStringLiteral("lblDate%1") : QStringLiteral("lblLabel%1")).arg(index));
    label->setProperty("kind", QStringLiteral("caption"));
    label->setAlignment(Qt::AlignRight | (kind == Field::Kind::Memo ? Qt::AlignTop : Qt::AlignVCenter));
    label->setFixedHeight(kRowHeight);
    // As the box's buddy, the caption's mnemonic moves the focus to the box.
    label->setBuddy(box);
    return label;
}

void FieldForm::row(QGridLayout *grid, int row, Field::Kind kind, int index, int span) const
{
    // Columns: 0 is the caption and 1 is the box across `span` columns; a code field adds its pick
    // button in column 2 and its description in column 3. Controls made on another parent are
    // moved to the grid's parent first.
    QWidget *parent = grid->parentWidget();
    QWidget *box = control(kind, index);
    if (box && parent && box->parentWidget() != parent)
        box->setParent(parent);
    grid->addWidget(caption(kind, index, parent), row, 0, kind == Field::Kind::Memo ? Qt::AlignTop : Qt::Alignment());
    grid->addWidget(box, row, 1, 1, span);
    if (kind == Field::Kind::Code) {
        const Field *field = fieldOf(box);
        for (QWidget *w : {static_cast<QWidget *>(at(cmdShowList, field->second)),
                 static_cast<QWidget *>(at(lblDescription, field->second))}) {
            if (parent && w->parentWidget() != parent)
                w->setParent(parent);
        }
        grid->addWidget(at(cmdShowList, field->second), row, 2);
        grid->addWidget(at(lblDescription, field->second), row, 3);
    }
}

QString FieldForm::value(const Field &field) const
{
    // The text form of each kind: a tick box gives "1" when ticked, "2" when greyed and "0"
    // otherwise; an option gives "True" or "False" for its first button; a date gives its display
    // text, "--/--/----" when blank.
    switch (field.kind) {
    case Field::Kind::Text:
    case Field::Kind::Code:
        return at(txtFileValue, field.index)->text();
    case Field::Kind::Date:
        return at(dtpFileValue, field.index)->value();
    case Field::Kind::Check:
        switch (at(chkFileValue, field.index)->checkState()) {
        case Qt::Checked:
            return QStringLiteral("1");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        default:
            return QStringLiteral("0");
        }
    case Field::Kind::Option:
        return at(optFileValue, field.index)->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    case Field::Kind::Memo:
        return at(memoFileValue, field.index)->text();
    }
    return QString();
}

void FieldForm::setValue(const Field &field, const QString &value)
{
    switch (field.kind) {
    case Field::Kind::Text:
        at(txtFileValue, field.index)->setText(value);
        break;
    case Field::Kind::Code: {
        at(txtFileValue, field.index)->setText(value);
        // The description comes from picker.describe, and is "" without one.
        if (QLabel *description = at(lblDescription, field.second))
            description->setText(field.picker.describe ? field.picker.describe(value) : QString());
        break;
    }
    case Field::Kind::Date:
        // A text that is no date shows as the empty pattern.
        if (const auto date = Core::toDate(value))
            at(dtpFileValue, field.index)->setValue(Core::formatDate(*date));
        else
            at(dtpFileValue, field.index)->setValue(QString());
        break;
    case Field::Kind::Check: {
        QCheckBox *check = at(chkFileValue, field.index);
        // The status is read as a leading number and rounded: 1 ticks, 2 greys, anything else
        // clears. "1.6 days" rounds to 2 and shows greyed. Tristate is switched on only for the
        // greyed state.
        const int status = qRound(leadingNumber(value));
        const Qt::CheckState state = status == 1 ? Qt::Checked : status == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        check->setTristate(state == Qt::PartiallyChecked);
        check->setCheckState(state);
        break;
    }
    case Field::Kind::Option:
        (readsTrue(value) ? at(optFileValue, field.index) : at(optFileValue, field.second))->setChecked(true);
        break;
    case Field::Kind::Memo:
        at(memoFileValue, field.index)->setText(value);
        break;
    }
}

void FieldForm::load()
{
    // While m_loading is set, textChanged during the load does not count as an edit. The scope
    // guard resets it however the loop ends.
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    for (const Field &field : m_fields) {
        if (field.get)
            setValue(field, field.get());
    }
    // After a load, the form counts as unchanged and the save button is disabled.
    setChanged(false);
}

void FieldForm::store() const
{
    // Only fields with a setter are stored, each with the value its control shows now.
    for (const Field &field : m_fields) {
        if (field.set)
            field.set(value(field));
    }
}

void FieldForm::loadRow(const Row &row)
{
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    for (const Field &field : m_fields) {
        // Fields without a column name are skipped and keep what they show.
        if (field.columnName.isEmpty())
            continue;
        // Code fields without a description column look their description up through setValue's
        // picker.describe.
        if (field.kind != Field::Kind::Code || field.descriptionColumn.isEmpty()) {
            setValue(field, row(field.columnName));
            continue;
        }
        // The row carries the description: no look-up.
        at(txtFileValue, field.index)->setText(row(field.columnName));
        if (QLabel *description = at(lblDescription, field.second))
            description->setText(row(field.descriptionColumn));
    }
    setChanged(false);
}

const Field *FieldForm::fieldAt(const QString &column) const
{
    // The match is case-insensitive and the first match wins; an empty column matches nothing.
    for (const Field &field : m_fields) {
        if (!column.isEmpty() && field.columnName.compare(column, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QString FieldForm::refusal(const Field &field) const
{
    // An empty refusal means the field is accepted. A blank date passes, while a partial or
    // impossible one is refused.
    if (field.kind == Field::Kind::Date) {
        const DateBox *box = at(dtpFileValue, field.index);
        if (box && box->value() != Core::BlankDate && !box->date())
            return QStringLiteral("\"%1\" is not a complete, valid date. Please type it as mm/dd/yyyy, or clear it.")
                .arg(field.name());
        return {};
    }
    if (!field.isNumber)
        return {};
    const EntryBox *box = at(txtFileValue, field.index);
    const QString text = box ? box->text().trimmed() : QString();
    // A blank number passes. An unreadable one is refused. An amount is refused when it is
    // negative ("-5") or when Currency::parse cannot hold it.
    if (text.isEmpty())
        return {};
    const auto number = Core::toNumber(text);
    if (!number)
        return QStringLiteral("\"%1\" is not a number. Please type a number (for example 7.5), or clear it.")
            .arg(field.name());
    if (!field.isAmount)
        return {};
    if (*number < 0)
        return QStringLiteral("%1 cannot be less than zero. Please check").arg(field.name());
    if (!Core::Currency::parse(text))
        return QStringLiteral("%1 is too large. Please check").arg(field.name());
    return {};
}

const Field *FieldForm::invalidField() const
{
    // The first refused field in m_fields order is returned, not the one nearest the focus.
    for (const Field &field : m_fields) {
        if (!refusal(field).isEmpty())
            return &field;
    }
    return nullptr;
}

bool FieldForm::checkFields(const QString &title)
{
    const Field *field = invalidField();
    if (!field)
        return true;
    // The message box is shown first, and the focus is moved once it has been answered.
    Dialogs::instance().message(refusal(*field), Msg::OkOnly + Msg::Exclamation, title);
    focusField(control(field->kind, field->index));
    return false;
}

void FieldForm::focusField(QWidget *control)
{
    if (!control)
        return;
    showTabsOf(control);
    // OtherFocusReason counts as entering the field, and the explicit selectAll or toEnd below
    // also covers a control that already has the focus.
    control->setFocus(Qt::OtherFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        toEnd(memo);
}

void FieldForm::pick(int index)
{
    // The field is found by kind Code and text-box number. A missing field or picker.show does
    // nothing.
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
        [index](const Field &f) { return f.kind == Field::Kind::Code && f.index == index; });
    if (found == m_fields.end() || !found->picker.show)
        return;
    const Field &field = *found;
    QLabel *description = at(lblDescription, field.second);
    // picker.show gets the current description and returns false when the list is cancelled; the
    // box then keeps its code.
    if (!found->picker.show(description ? description->text() : QString()))
        return;
    // The window may have unloaded while the list was open.
    EntryBox *box = at(txtFileValue, field.index);
    if (!box)
        return;
    const QString code = field.picker.code();
    // setText emits textChanged, so on an editable box a pick counts as an edit and marks the form
    // changed.
    box->setText(code);
    if ((description = at(lblDescription, field.second)))
        description->setText(field.picker.describe(code));
}

void FieldForm::setChanged(bool changed)
{
    m_changed = changed;
    // The save button, if one is set, follows the flag.
    if (m_save)
        m_save->setEnabled(changed);
}

void FieldForm::setSaveButton(QAbstractButton *button)
{
    m_save = button;
    // A newly set button takes the current state at once.
    if (m_save)
        m_save->setEnabled(m_changed);
}

void FieldForm::edited()
{
    // Values set during load() or loadRow() are not edits.
    if (m_loading)
        return;
    setChanged(true);
    // changed() is emitted only for edits and picks made outside a load.
    Q_EMIT changed();
}

} // namespace Ui
