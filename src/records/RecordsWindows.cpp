/*
 * Registers the employee history record windows with the shell's window registry, one
 * registerWindow call per window type: the eight history windows first, then the three entry
 * windows opened from the service record, training and examination lists.
 */
#include "records/RecordsWindows.h"

#include "records/frmAccomp.h"
#include "records/frmEducation.h"
#include "records/frmExamination.h"
#include "records/frmExaminationFile.h"
#include "records/frmMedicalRecord.h"
#include "records/frmMembership.h"
#include "records/frmMessage.h"
#include "records/frmServiceRecord.h"
#include "records/frmServiceRecordFile.h"
#include "records/frmTraining.h"
#include "records/frmTrainingFile.h"
#include "shell/WindowRegistry.h"

void registerRecordsWindows()
{
    Shell::registerWindow<frmServiceRecord>();
    Shell::registerWindow<frmMedicalRecord>();
    Shell::registerWindow<frmTraining>();
    Shell::registerWindow<frmExamination>();
    Shell::registerWindow<frmEducation>();
    Shell::registerWindow<frmMembership>();
    Shell::registerWindow<frmAccomp>();
    Shell::registerWindow<frmMessage>();

    // The service record's entry window.
    Shell::registerWindow<frmServiceRecordFile>();
    // The entry windows of the training and examination lists.
    Shell::registerWindow<frmTrainingFile>();
    Shell::registerWindow<frmExaminationFile>();
}
