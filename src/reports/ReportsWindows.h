#pragma once

// Makes the report windows known by name (once, before start-up).
void registerReportsWindows();
