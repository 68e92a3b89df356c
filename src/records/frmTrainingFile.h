#pragma once

#include "records/TrainingExaminationFile.h"

#include <QString>

// The entry window of one training of one employee. The training list sets the
// properties and opens it; Save (F2) writes the training for the employee on screen,
// Multiple Save (F4) also for employees picked from the employee selection list.
// Closing it shows the training list again.
class frmTrainingFile : public TrainingExaminationFile {
    Q_OBJECT
    Q_PROPERTY(QString TrainingEmpnum MEMBER TrainingEmpnum)
    Q_PROPERTY(QString TrainingStartDate MEMBER TrainingStartDate)
    Q_PROPERTY(QString TrainingEndDate MEMBER TrainingEndDate)
    Q_PROPERTY(QString TrainingTitle MEMBER TrainingTitle)
    Q_PROPERTY(QString TrainingTitleCode MEMBER TrainingTitleCode)
    Q_PROPERTY(QString TrainingVenue MEMBER TrainingVenue)
    Q_PROPERTY(QString TrainingVenueCode MEMBER TrainingVenueCode)
    Q_PROPERTY(QString TrainingConductedBy MEMBER TrainingConductedBy)
    Q_PROPERTY(QString TrainingConductorCode MEMBER TrainingConductorCode)
    Q_PROPERTY(QString TrainingSONumber MEMBER TrainingSONumber)
    Q_PROPERTY(QString TrainingSOYear MEMBER TrainingSOYear)
    Q_PROPERTY(QString TrainingHours MEMBER TrainingHours)
    Q_PROPERTY(QString TrainingRemarks MEMBER TrainingRemarks)
    Q_PROPERTY(QString TrainingRequired MEMBER TrainingRequired)
    Q_PROPERTY(QString TrainingCompleted MEMBER TrainingCompleted)
    Q_PROPERTY(QString TrainingPaid MEMBER TrainingPaid)
    Q_PROPERTY(QString AdvanceTraining MEMBER AdvanceTraining)

public:
    // The boxes by number: txtFileValue (EmployeeBox, the three code boxes, the SO
    // number and year, the hours), memoFileValue (RemarksBox), dtpFileValue (the dates).
    enum Box {
        EmployeeBox = 0,
        TitleBox = 1,
        VenueBox = 2,
        ConductorBox = 3,
        SONumberBox = 4,
        SOYearBox = 5,
        HoursBox = 6,
        RemarksBox = 7,
        StartDate = 0,
        EndDate = 1,
    };
    // The indicator check boxes by number (chkIndicator).
    enum Indicator { CommonCheck = 0, BasicCheck = 1, PaidCheck = 2, AdvanceCheck = 3, IndicatorCount = 4 };

    frmTrainingFile();

    // Set by the list before each opening; Title, Venue and ConductedBy are the
    // descriptions the list shows beside their codes. The flags are "0" or "1".
    QString TrainingEmpnum, TrainingStartDate, TrainingEndDate, TrainingTitle, TrainingTitleCode, TrainingVenue,
        TrainingVenueCode, TrainingConductedBy, TrainingConductorCode, TrainingSONumber, TrainingSOYear, TrainingHours,
        TrainingRemarks;
    QString TrainingRequired, TrainingCompleted, TrainingPaid, AdvanceTraining;

    // What the window's tests reach, by name.
    QPushButton *cancelButton() const { return closeControl(); }
};
