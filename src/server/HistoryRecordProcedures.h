#pragma once

#include "server/TableDeclaration.h"

#include <QStringList>

namespace Server {

class Registry;

// An employee's medical records, trainings and examinations (tbhMedicalRecord,
// tbhTraining, tbhExamination). Each table is declared once; its save and delete are
// the declaration's, its get adds the descriptions of the codes the windows show.
//
//   sp_GetEmployeeMedicalRecord 'number'
//       -> RecordType (description), Description, DateFrom, DateTo, Status, MedCode, EmpNum
//   sp_SaveEmployeeMedicalRecord 'number','code','description','from','to','status'
//       -> replaces the record of (number, code, from); a blank From date is a record
//          without one (NULL), matched as such
//   sp_DeleteEmployeeMedicalRecord 'number','code','from'
//   sp_GetEmployeeTraining 'number'
//       -> EmpNum, SONumber, SOYear, StartDate, EndDate, Title, ConductedBy, Hours,
//          Basic, Common, Paid, Venue, Remarks, Advance (the list's 14 columns; Title,
//          ConductedBy and Venue are descriptions), then TitleCode, VenueCode, ConCode
//   sp_SaveEmployeeTraining 'number','start','end','title','basic','common','paid',
//          'venue','conductor','hours','so number','so year','remarks','advance'
//       -> replaces the training of (number, start date, title)
//   sp_DeleteEmployeeTraining 'number','start','title'
//   sp_GetEmployeeExamination 'number'
//       -> EmpNum, Examination, ExamDate, Rating, Venue, Remarks (descriptions of the
//          examination and venue), then ExamCode, VenueCode
//   sp_SaveEmployeeExamination 'number','exam','date','rating','venue','remarks'
//       -> replaces the examination of (number, date, exam)
//   sp_DeleteEmployeeExamination 'number','date','exam'
//
//   sp_Mirrane_CorrectEmployeeMedicalRecord the save's six values,'opened code','opened from'
//   sp_Mirrane_CorrectEmployeeTraining the save's 14 values,'opened start','opened title'
//   sp_Mirrane_CorrectEmployeeExamination the save's six values,'opened date','opened exam'
//       -> the line opened is replaced by the one saved, in one transaction; a new key
//          held by another line (Duplicate) or an opened line that is gone (RowGone) is
//          refused and nothing is written
//
// Dates are "MM/dd/yyyy" in and out; rows are in date order.
TableDeclaration medicalRecordTable();
TableDeclaration trainingTable();
TableDeclaration examinationTable();

// The three tables and their indexes, for a migration step.
QStringList historyRecordTableStatements();

void registerHistoryRecordProcedures(Registry &registry);

} // namespace Server
