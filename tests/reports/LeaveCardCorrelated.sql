WITH RECURSIVE chosen AS (
  SELECT m.EmpNum AS EmpNum, COALESCE(m.VacationLeave, 0) AS VacationLeave, COALESCE(m.SickLeave, 0) AS SickLeave,
    CAST(substr(mdy(m.DateEmployed), 7, 4) AS INTEGER) * 10000 + CAST(substr(mdy(m.DateEmployed), 1, 2) AS INTEGER) * 100
      + CAST(substr(mdy(m.DateEmployed), 4, 2) AS INTEGER) AS HireNum
  FROM tbcMaster m
  WHERE (TRIM(:Empnum) = '' OR m.EmpNum = TRIM(:Empnum))
    AND (TRIM(:Status) = '' OR m.EmployeeStatusCode = TRIM(:Status))
    AND (TRIM(:Department) = '' OR m.DepartmentCode = TRIM(:Department))
    AND (TRIM(:ReportGroup) = '' OR m.ReportGroupCode = TRIM(:ReportGroup))
    AND (TRIM(:CivilStatus) = '' OR m.CivilStatusCode = TRIM(:CivilStatus))
    AND (TRIM(:Gender) = '' OR m.GenderCode = TRIM(:Gender))
    AND (TRIM(:Nationality) = '' OR m.NationalityCode = TRIM(:Nationality))
    AND (TRIM(:Religion) = '' OR m.ReligionCode = TRIM(:Religion))
    AND (TRIM(:Position) = '' OR m.PositionCode = TRIM(:Position))
    AND (TRIM(:EmploymentType) = '' OR m.EmploymentTypeCode = TRIM(:EmploymentType))
    AND (TRIM(:SalaryScheme) = '' OR m.SalarySchemeCode = TRIM(:SalaryScheme))
    AND (TRIM(:Nature) = '' OR m.NatureCode = TRIM(:Nature))
    AND (TRIM(:Section) = '' OR m.SectionCode = TRIM(:Section))
    AND (:BornUpTo IS NULL OR m.BirthDate <= :BornUpTo)
    AND (:BornAfter IS NULL OR m.BirthDate > :BornAfter)
), digit AS (
  SELECT 0 AS N UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
  UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9
), calendar AS (
  SELECT 1900 + a.N * 100 + b.N * 10 + c.N AS CardYear FROM digit a CROSS JOIN digit b CROSS JOIN digit c WHERE a.N <= 1
), monthlist AS (
  SELECT 1 AS MonthNo UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10 UNION ALL SELECT 11 UNION ALL SELECT 12
), dates AS (
  SELECT CAST(substr(mdy(:PrintDate), 7, 4) AS INTEGER) * 10000 + CAST(substr(mdy(:PrintDate), 1, 2) AS INTEGER) * 100
      + CAST(substr(mdy(:PrintDate), 4, 2) AS INTEGER) AS PrintNum,
    CAST(substr(mdy(:DateTo), 7, 4) AS INTEGER) * 10000 + CAST(substr(mdy(:DateTo), 1, 2) AS INTEGER) * 100
      + CAST(substr(mdy(:DateTo), 4, 2) AS INTEGER) AS ToNum
), cutoff AS (
  SELECT CASE WHEN d.PrintNum IS NULL THEN d.ToNum WHEN d.ToNum IS NULL OR d.PrintNum < d.ToNum THEN d.PrintNum
    ELSE d.ToNum END AS CutNum
  FROM dates d
), bounds AS (
  SELECT CAST(substr(mdy(:DateFrom), 7, 4) AS INTEGER) * 12 + CAST(substr(mdy(:DateFrom), 1, 2) AS INTEGER) - 1 AS FromKey,
    CAST(substr(mdy(:DateTo), 7, 4) AS INTEGER) * 12 + CAST(substr(mdy(:DateTo), 1, 2) AS INTEGER) - 1 AS ToKey,
    CAST(substr(mdy(:DateFrom), 7, 4) AS INTEGER) AS FromYear, CAST(substr(mdy(:DateTo), 7, 4) AS INTEGER) AS ToYear,
    (SELECT y.CardYear FROM calendar y
      WHERE CAST(y.CardYear AS VARCHAR(4)) = substr(TRIM(:Period), LENGTH(TRIM(:Period)) - 3, 4)) AS PrintYear,
    t.CutNum / 10000 * 12 + t.CutNum / 100 % 100 - 1 AS CutKey, t.CutNum % 100 AS CutDay, t.CutNum / 10000 AS CutYear
  FROM cutoff t
), lines AS (
  SELECT l.EmpNum AS EmpNum, l.LeaveCode AS LeaveCode, l.DateFrom AS LineDate, l.DateTo AS LineEnd,
    CAST(substr(mdy(l.DateFrom), 7, 4) AS INTEGER) AS LineYear,
    CAST(substr(mdy(l.DateFrom), 7, 4) AS INTEGER) * 12 + CAST(substr(mdy(l.DateFrom), 1, 2) AS INTEGER) - 1 AS MonthKey,
    mdy(l.DateFrom) AS DateFrom, mdy(COALESCE(l.DateTo, l.DateFrom)) AS DateTo, COALESCE(l.Remarks, '') AS Remarks,
    CASE WHEN l.WithoutPay = 1 THEN 0 ELSE COALESCE(l.Days, 0) END AS WithPay,
    CASE WHEN l.WithoutPay = 1 THEN COALESCE(l.Days, 0) ELSE 0 END AS WithoutPay,
    CAST(COALESCE(l.Days, 0) * 2 AS INTEGER) AS HalfDays,
    CAST(substr(mdy(COALESCE(l.DateTo, l.DateFrom)), 7, 4) AS INTEGER) * 12
      + CAST(substr(mdy(COALESCE(l.DateTo, l.DateFrom)), 1, 2) AS INTEGER) - 1 AS EndKey,
    CAST(substr(mdy(l.DateFrom), 4, 2) AS INTEGER) AS FirstDay,
    CAST(substr(mdy(COALESCE(l.DateTo, l.DateFrom)), 4, 2) AS INTEGER) AS LastDay,
    CASE WHEN l.WithoutPay = 1 THEN CASE WHEN l.HalfDay = 1 THEN 1 ELSE 2 END ELSE 0 END AS UnpaidHalves
  FROM tbcEmployeeLeave l JOIN chosen c ON c.EmpNum = l.EmpNum
  WHERE l.DateFrom IS NOT NULL
), recorded AS (
  SELECT EmpNum, LineYear AS RecordYear FROM lines
  UNION
  SELECT a.EmpNum, a.LeaveYear FROM tbcEmployeeAllotedLeave a JOIN chosen c ON c.EmpNum = a.EmpNum
), recordspan AS (
  SELECT c.EmpNum AS EmpNum, r.FirstRecorded AS FirstRecorded, r.LastRecorded AS LastRecorded
  FROM chosen c LEFT JOIN (SELECT EmpNum, MIN(RecordYear) AS FirstRecorded, MAX(RecordYear) AS LastRecorded
    FROM recorded GROUP BY EmpNum) r ON r.EmpNum = c.EmpNum
), yearspan AS (
  SELECT s.EmpNum AS EmpNum,
    COALESCE(CASE WHEN b.FromYear IS NULL THEN s.FirstRecorded WHEN s.FirstRecorded IS NULL OR b.FromYear < s.FirstRecorded
      THEN b.FromYear ELSE s.FirstRecorded END, b.CutYear, b.PrintYear) AS FirstYear,
    COALESCE(CASE WHEN b.ToYear IS NULL THEN s.LastRecorded WHEN s.LastRecorded IS NULL OR b.ToYear > s.LastRecorded
      THEN b.ToYear ELSE s.LastRecorded END, b.PrintYear) AS LastYear,
    c.HireNum / 10000 * 12 + c.HireNum / 100 % 100 - 1 AS HireKey, c.HireNum % 100 AS HireDay,
    b.CutKey AS CutKey, b.CutDay AS CutDay
  FROM recordspan s JOIN chosen c ON c.EmpNum = s.EmpNum CROSS JOIN bounds b
), cardspan AS (
  SELECT y.EmpNum AS EmpNum, y.HireKey AS HireKey, y.HireDay AS HireDay, y.CutKey AS CutKey, y.CutDay AS CutDay,
    CASE WHEN y.HireKey > y.FirstYear * 12 THEN y.HireKey ELSE y.FirstYear * 12 END AS StartKey,
    COALESCE(y.CutKey, y.LastYear * 12 + 11) AS EndKey
  FROM yearspan y
), cardmonths AS (
  SELECT d.EmpNum AS EmpNum, d.CardYear AS CardYear, d.MonthNo AS MonthNo, d.MonthKey AS MonthKey,
    d.MonthDays AS MonthDays, d.FirstDay AS FirstDay, d.LastDay AS LastDay, d.LastDay - d.FirstDay + 1 AS Served
  FROM (SELECT m.EmpNum AS EmpNum, m.CardYear AS CardYear, m.MonthNo AS MonthNo, m.MonthKey AS MonthKey,
      m.MonthDays AS MonthDays, CASE WHEN m.MonthKey = m.HireKey THEN m.HireDay ELSE 1 END AS FirstDay,
      CASE WHEN m.MonthKey = m.CutKey THEN m.CutDay ELSE m.MonthDays END AS LastDay
    FROM (SELECT s.EmpNum AS EmpNum, y.CardYear AS CardYear, mo.MonthNo AS MonthNo,
        y.CardYear * 12 + mo.MonthNo - 1 AS MonthKey,
        CASE WHEN mo.MonthNo IN (4, 6, 9, 11) THEN 30 WHEN mo.MonthNo <> 2 THEN 31
          WHEN y.CardYear % 4 = 0 AND (y.CardYear % 100 <> 0 OR y.CardYear % 400 = 0) THEN 29 ELSE 28 END AS MonthDays,
        s.HireKey AS HireKey, s.HireDay AS HireDay, s.CutKey AS CutKey, s.CutDay AS CutDay
      FROM cardspan s JOIN calendar y ON y.CardYear BETWEEN s.StartKey / 12 AND s.EndKey / 12
      CROSS JOIN monthlist mo
      WHERE y.CardYear * 12 + mo.MonthNo - 1 BETWEEN s.StartKey AND s.EndKey) m) d
  WHERE d.LastDay >= d.FirstDay
), unpaid AS (
  SELECT o.EmpNum AS EmpNum, o.MonthKey AS MonthKey,
    SUM(CASE WHEN o.LastDay >= o.FirstDay THEN (o.LastDay - o.FirstDay + 1) * o.UnpaidHalves ELSE 0 END) AS Halves
  FROM (SELECT cm.EmpNum AS EmpNum, cm.MonthKey AS MonthKey, l.UnpaidHalves AS UnpaidHalves,
      CASE WHEN l.MonthKey < cm.MonthKey OR l.FirstDay < cm.FirstDay THEN cm.FirstDay ELSE l.FirstDay END AS FirstDay,
      CASE WHEN l.EndKey > cm.MonthKey OR l.LastDay > cm.LastDay THEN cm.LastDay ELSE l.LastDay END AS LastDay
    FROM cardmonths cm JOIN lines l ON l.EmpNum = cm.EmpNum AND l.UnpaidHalves > 0
      AND l.MonthKey <= cm.MonthKey AND l.EndKey >= cm.MonthKey) o
  GROUP BY o.EmpNum, o.MonthKey
), credited AS (
  SELECT cm.EmpNum AS EmpNum, cm.CardYear AS CardYear, cm.MonthNo AS MonthNo, cm.MonthKey AS MonthKey,
    CASE WHEN COALESCE(u.Halves, 0) >= cm.Served * 2 THEN 0 WHEN cm.Served = cm.MonthDays THEN 60 - COALESCE(u.Halves, 0)
      ELSE cm.Served * 2 - COALESCE(u.Halves, 0) END AS Halves
  FROM cardmonths cm LEFT JOIN unpaid u ON u.EmpNum = cm.EmpNum AND u.MonthKey = cm.MonthKey
), countfrom AS (
  SELECT s.EmpNum AS EmpNum,
    CASE WHEN NOT EXISTS (SELECT 1 FROM cardmonths cm WHERE cm.EmpNum = s.EmpNum) THEN 'No leave credits earned yet'
      ELSE 'Leave credits from ' || CASE s.StartKey % 12 WHEN 0 THEN 'January' WHEN 1 THEN 'February' WHEN 2 THEN 'March' WHEN 3 THEN 'April' WHEN 4 THEN 'May' WHEN 5 THEN 'June' WHEN 6 THEN 'July' WHEN 7 THEN 'August' WHEN 8 THEN 'September' WHEN 9 THEN 'October' WHEN 10 THEN 'November' WHEN 11 THEN 'December' END || ' ' || CAST(s.StartKey / 12 AS VARCHAR(4)) END AS CreditsFrom
  FROM cardspan s
), card AS (
  SELECT cm.EmpNum AS EmpNum, cm.MonthKey AS MonthKey, 0 AS Kind, NULL AS LineDate, '' AS LeaveCode,
    CASE cm.MonthNo WHEN 1 THEN 'January' WHEN 2 THEN 'February' WHEN 3 THEN 'March' WHEN 4 THEN 'April' WHEN 5 THEN 'May' WHEN 6 THEN 'June' WHEN 7 THEN 'July' WHEN 8 THEN 'August' WHEN 9 THEN 'September' WHEN 10 THEN 'October' WHEN 11 THEN 'November' WHEN 12 THEN 'December' END || ' ' || CAST(cm.CardYear AS VARCHAR(4)) AS Period,
    CASE WHEN cm.Halves = 60 THEN 'Leave credits earned'
      ELSE 'Leave credits earned (' || CAST(cm.Halves / 2 AS VARCHAR(2)) || CASE WHEN cm.Halves % 2 = 1 THEN '.5' ELSE '' END
        || ' of 30 days)' END AS Particulars,
    CASE WHEN cm.Halves = 60 THEN ROUND(CAST(COALESCE(a.VacationLeave, c.VacationLeave) * cm.MonthNo / 12.0 AS NUMERIC), 3)
        - ROUND(CAST(COALESCE(a.VacationLeave, c.VacationLeave) * (cm.MonthNo - 1) / 12.0 AS NUMERIC), 3)
      ELSE ROUND(CAST(COALESCE(a.VacationLeave, c.VacationLeave) * cm.Halves / 720.0 AS NUMERIC), 3) END AS VLEarned,
    NULL AS VLWithPay, NULL AS VLWithoutPay,
    CASE WHEN cm.Halves = 60 THEN ROUND(CAST(COALESCE(a.SickLeave, c.SickLeave) * cm.MonthNo / 12.0 AS NUMERIC), 3)
        - ROUND(CAST(COALESCE(a.SickLeave, c.SickLeave) * (cm.MonthNo - 1) / 12.0 AS NUMERIC), 3)
      ELSE ROUND(CAST(COALESCE(a.SickLeave, c.SickLeave) * cm.Halves / 720.0 AS NUMERIC), 3) END AS SLEarned,
    NULL AS SLWithPay, NULL AS SLWithoutPay
  FROM credited cm JOIN chosen c ON c.EmpNum = cm.EmpNum
  LEFT JOIN tbcEmployeeAllotedLeave a ON a.EmpNum = cm.EmpNum AND a.LeaveYear = cm.CardYear
  UNION ALL
  SELECT l.EmpNum, l.MonthKey, 1, l.LineDate, l.LeaveCode,
    CASE WHEN l.DateTo = l.DateFrom THEN l.DateFrom ELSE l.DateFrom || ' - ' || l.DateTo END,
    CASE l.LeaveCode WHEN '801' THEN 'Vacation leave' ELSE 'Sick leave' END
      || CASE WHEN l.Remarks = '' THEN '' ELSE ': ' || l.Remarks END,
    NULL, CASE l.LeaveCode WHEN '801' THEN NULLIF(l.WithPay, 0) END,
    CASE l.LeaveCode WHEN '801' THEN NULLIF(l.WithoutPay, 0) END,
    NULL, CASE l.LeaveCode WHEN '800' THEN NULLIF(l.WithPay, 0) END,
    CASE l.LeaveCode WHEN '800' THEN NULLIF(l.WithoutPay, 0) END
  FROM lines l WHERE l.LeaveCode IN ('800', '801')
  UNION ALL
  SELECT s.EmpNum, s.StartKey, 0, NULL, '', '', 'No leave credits earned', NULL, NULL, NULL, NULL, NULL, NULL
  FROM cardspan s WHERE NOT EXISTS (SELECT 1 FROM cardmonths cm WHERE cm.EmpNum = s.EmpNum)
), ledger AS (
  SELECT k.EmpNum AS EmpNum, k.MonthKey AS MonthKey, k.Kind AS Kind, k.LineDate AS LineDate, k.LeaveCode AS LeaveCode,
    k.Period AS Period, k.Particulars AS Particulars, k.VLEarned AS VLEarned, k.VLWithPay AS VLWithPay,
    k.VLWithoutPay AS VLWithoutPay, k.SLEarned AS SLEarned, k.SLWithPay AS SLWithPay, k.SLWithoutPay AS SLWithoutPay,
    SUM(COALESCE(k.VLEarned, 0) - COALESCE(k.VLWithPay, 0)) OVER (PARTITION BY k.EmpNum
      ORDER BY k.MonthKey, k.Kind, k.LineDate, k.LeaveCode ROWS UNBOUNDED PRECEDING) AS VLBalance,
    SUM(COALESCE(k.SLEarned, 0) - COALESCE(k.SLWithPay, 0)) OVER (PARTITION BY k.EmpNum
      ORDER BY k.MonthKey, k.Kind, k.LineDate, k.LeaveCode ROWS UNBOUNDED PRECEDING) AS SLBalance
  FROM card k
), shown AS (
  SELECT k.EmpNum, k.MonthKey, k.Kind, k.LineDate, k.LeaveCode, k.Period, k.Particulars, k.VLEarned, k.VLWithPay,
    k.VLWithoutPay, k.VLBalance, k.SLEarned, k.SLWithPay, k.SLWithoutPay, k.SLBalance
  FROM ledger k CROSS JOIN bounds b
  WHERE (b.FromKey IS NULL OR k.MonthKey >= b.FromKey) AND (b.ToKey IS NULL OR k.MonthKey <= b.ToKey)
  UNION ALL
  SELECT c.EmpNum, b.FromKey, -1, NULL, '', '', 'Balance brought forward', NULL, NULL, NULL, COALESCE(f.VLBefore, 0),
    NULL, NULL, NULL, COALESCE(f.SLBefore, 0)
  FROM chosen c CROSS JOIN bounds b
  LEFT JOIN (SELECT k.EmpNum AS EmpNum, SUM(COALESCE(k.VLEarned, 0) - COALESCE(k.VLWithPay, 0)) AS VLBefore,
      SUM(COALESCE(k.SLEarned, 0) - COALESCE(k.SLWithPay, 0)) AS SLBefore
    FROM card k CROSS JOIN bounds b2 WHERE k.MonthKey < b2.FromKey GROUP BY k.EmpNum) f ON f.EmpNum = c.EmpNum
  WHERE b.FromKey IS NOT NULL
), otherlines AS (
  SELECT l.EmpNum AS EmpNum, ROW_NUMBER() OVER (PARTITION BY l.EmpNum ORDER BY l.LineDate, l.LeaveCode) AS N,
    CAST(CASE WHEN l.DateTo = l.DateFrom THEN l.DateFrom ELSE l.DateFrom || ' - ' || l.DateTo END || '   '
      || COALESCE(lc.Description, l.LeaveCode) || ', ' || CAST(l.HalfDays / 2 AS VARCHAR(10))
      || CASE WHEN l.HalfDays % 2 = 1 THEN '.50' ELSE '.00' END || ' day/s '
      || CASE WHEN l.WithoutPay > 0 THEN 'without pay' ELSE 'with pay' END
      || CASE WHEN l.Remarks = '' THEN '' ELSE ': ' || l.Remarks END AS TEXT) AS Line
  FROM lines l CROSS JOIN bounds b LEFT JOIN tbcLeaveCode lc ON lc.Code = l.LeaveCode
  WHERE l.LeaveCode NOT IN ('800', '801') AND (b.FromKey IS NULL OR l.MonthKey >= b.FromKey)
    AND (b.ToKey IS NULL OR l.MonthKey <= b.ToKey)
), otherlist (EmpNum, N, Lines) AS (
  SELECT EmpNum, N, Line FROM otherlines WHERE N = 1
  UNION ALL
  SELECT o.EmpNum, o.N, j.Lines || '
' || o.Line FROM otherlist j JOIN otherlines o ON o.EmpNum = j.EmpNum AND o.N = j.N + 1
), otherleaves AS (
  SELECT j.EmpNum AS EmpNum, j.Lines AS OtherLeaves FROM otherlist j
  JOIN (SELECT EmpNum, MAX(N) AS LastN FROM otherlines GROUP BY EmpNum) t ON t.EmpNum = j.EmpNum AND t.LastN = j.N
)
SELECT k.EmpNum AS EmpNum,
  COALESCE(m.Lastname, '') || ', ' || COALESCE(m.Firstname, '') || ' ' || COALESCE(m.Middlename, '') AS EmployeeName,
  COALESCE(p.Description, m.PositionCode, '') AS Position, COALESCE(d.Description, m.DepartmentCode, '') AS Department,
  m.DateEmployed AS DateEmployed, k.Period AS Period, k.Particulars AS Particulars,
  k.VLEarned AS VLEarned, k.VLWithPay AS VLWithPay, k.VLWithoutPay AS VLWithoutPay, k.VLBalance AS VLBalance,
  k.SLEarned AS SLEarned, k.SLWithPay AS SLWithPay, k.SLWithoutPay AS SLWithoutPay, k.SLBalance AS SLBalance,
  COALESCE(o.OtherLeaves, '') AS OtherLeaves, COALESCE(f.CreditsFrom, '') AS CreditsFrom
FROM shown k
JOIN tbcMaster m ON m.EmpNum = k.EmpNum
LEFT JOIN tbcPosition p ON p.Code = m.PositionCode
LEFT JOIN tbcDepartment d ON d.Code = m.DepartmentCode
LEFT JOIN otherleaves o ON o.EmpNum = k.EmpNum
LEFT JOIN countfrom f ON f.EmpNum = k.EmpNum
ORDER BY UPPER(m.Lastname), UPPER(m.Firstname), k.EmpNum, k.MonthKey, k.Kind, k.LineDate, k.LeaveCode
