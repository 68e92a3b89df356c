#pragma once

// Makes the employee history record windows known by name (once, before start-up).
void registerRecordsWindows();
