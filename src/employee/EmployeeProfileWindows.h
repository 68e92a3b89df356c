#pragma once

// Makes the employee profile windows known by name (once, before start-up).
void registerEmployeeProfileWindows();
