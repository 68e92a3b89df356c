#pragma once

#include "records/TrainingExaminationFile.h"

#include <QString>

// The modal entry window of one examination of one employee. The examination list sets
// the properties and shows it; Save writes the examination and refills the list; the
// window stays open until it is closed.
class frmExaminationFile : public TrainingExaminationFile {
    Q_OBJECT
    Q_PROPERTY(QString ExaminationEmpnum MEMBER ExaminationEmpnum)
    Q_PROPERTY(QString ExaminationExamDate MEMBER ExaminationExamDate)
    Q_PROPERTY(QString ExaminationTitle MEMBER ExaminationTitle)
    Q_PROPERTY(QString ExaminationTitleCode MEMBER ExaminationTitleCode)
    Q_PROPERTY(QString ExaminationVenue MEMBER ExaminationVenue)
    Q_PROPERTY(QString ExaminationVenueCode MEMBER ExaminationVenueCode)
    Q_PROPERTY(QString ExaminationRating MEMBER ExaminationRating)
    Q_PROPERTY(QString ExaminationRemarks MEMBER ExaminationRemarks)

public:
    // The boxes by number: txtFileValue (EmployeeBox, the two code boxes, RatingBox),
    // memoFileValue (RemarksBox), dtpFileValue (ExamDate).
    enum Box { EmployeeBox = 0, TitleBox = 1, VenueBox = 2, RatingBox = 3, RemarksBox = 4, ExamDate = 0 };

    frmExaminationFile();

    // Set by the list before each opening; Title and Venue are the descriptions the list
    // shows beside their codes.
    QString ExaminationEmpnum, ExaminationExamDate, ExaminationTitle, ExaminationTitleCode, ExaminationVenue,
        ExaminationVenueCode, ExaminationRating, ExaminationRemarks;

    // What the window's tests reach, by name.
    QPushButton *closeButton() const { return closeControl(); }
};
