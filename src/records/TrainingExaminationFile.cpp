#include "records/TrainingExaminationFile.h"

#include "bindora/PickList.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/KeyboardMovement.h"
#include "platform/ui/MemoBox.h"
#include "server/TableDeclaration.h"
#include "shell/modMirraneMiscs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TrainingExaminationFile::TrainingExaminationFile(Placement placement, std::vector<Ui::Field> fields, QString title)
    : MirraneWindow(placement)
    , m_form(std::move(fields))
    , m_title(std::move(title))
{
}

void TrainingExaminationFile::setupControls(QWidget *body)
{
    m_form.build(body);
    body->setStyleSheet(Ui::FieldForm::labelStyleSheet());
    layoutFields(body);
    for (QLabel *label : m_form.lblDescription) {
        if (label)
            label->setMinimumWidth(180);
    }
    auto *keys = new Ui::KeyboardMovement(body);
    keys->setKeyPreview([this](QKeyEvent *event) {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            ConfirmExit();
            return true;
        }
        return windowKey(event);
    });
    m_form.attach(body, keys);
    m_form.setSaveButton(cmdSave);
}

bool TrainingExaminationFile::windowKey(QKeyEvent *)
{
    return false;
}

void TrainingExaminationFile::onUnload()
{
    m_form.clear();
    cmdSave = nullptr;
    cmdClear = nullptr;
}

bool TrainingExaminationFile::hasUnsavedChanges() const
{
    return cmdSave && cmdSave->isEnabled();
}

void TrainingExaminationFile::ConfirmExit()
{
    if (isLoaded() && confirmDiscard())
        Unload();
}

void TrainingExaminationFile::ClearFields()
{
    if (!isLoaded())
        return;
    for (std::size_t i = 1; i < m_form.txtFileValue.size(); ++i) {
        if (Ui::EntryBox *box = m_form.txtFileValue[i]) {
            box->clear();
            Ui::FocusColours::paint(box, false);
        }
    }
    for (Ui::MemoBox *box : m_form.memoFileValue) {
        if (box) {
            box->clear();
            Ui::FocusColours::paint(box, false);
        }
    }
    for (Ui::DateBox *box : m_form.dtpFileValue) {
        if (box) {
            box->setValue(QString());
            Ui::FocusColours::paint(box, false);
        }
    }
    for (QLabel *label : m_form.lblDescription) {
        if (label)
            label->clear();
    }
}

void TrainingExaminationFile::refuse(const QString &message, QWidget *box)
{
    ShowMessage(message, Ui::Msg::Information, m_title);
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

bool TrainingExaminationFile::checkDate(int index)
{
    Ui::DateBox *box = m_form.dtpFileValue[std::size_t(index)];
    if (box->date())
        return true;
    refuse(QStringLiteral("Invalid Date. Please check."), box);
    return false;
}

bool TrainingExaminationFile::checkCode(int index, Bindora::PickList &list, const QString &message)
{
    Ui::EntryBox *box = m_form.txtFileValue[std::size_t(index)];
    if (list.GetItem(box->text()) != QLatin1String("UNKNOWN"))
        return true;
    refuse(message, box);
    return false;
}

void TrainingExaminationFile::setListProperties(const Ui::FieldForm::Row &cell)
{
    for (const Property &property : listProperties()) {
        const QString value = cell(QLatin1String(property.column));
        if (property.check < 0)
            setProtocolProperty(property.name, value);
        else
            setProtocolProperty(
                property.name, value.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

const TrainingExaminationFile::Property *TrainingExaminationFile::propertyOf(const QString &column) const
{
    for (const Property &property : listProperties()) {
        if (column.compare(QLatin1String(property.column), Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

QString TrainingExaminationFile::columnValue(const QString &column) const
{
    const Property *property = propertyOf(column);
    const Ui::Field *field = property ? m_form.fieldAt(QLatin1String(property->name)) : nullptr;
    Q_ASSERT_X(field, "TrainingExaminationFile::columnValue", "a saved column without a field");
    return field ? m_form.value(*field) : QString();
}

Db::Call TrainingExaminationFile::saveCall(const QString &procedure, const QString &number) const
{
    const Server::TableDeclaration &declared = table();
    return declared.call(
        procedure, declared.save.arguments, number, [this](const QString &column) { return columnValue(column); });
}

QStringList TrainingExaminationFile::shownKey() const
{
    const Server::TableDeclaration &declared = table();
    QStringList key;
    for (const QString &column : declared.remove.arguments) {
        if (column != declared.employeeColumn)
            key << columnValue(column);
    }
    return key;
}

QString TrainingExaminationFile::text(int index) const
{
    const auto at = std::size_t(index);
    if (at < m_form.memoFileValue.size() && m_form.memoFileValue[at])
        return m_form.memoFileValue[at]->text();
    return m_form.txtFileValue[at]->text();
}
