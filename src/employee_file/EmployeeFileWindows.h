#pragma once

// Makes the windows of the employee master file known by name (once, before start-up).
void registerEmployeeFileWindows();
