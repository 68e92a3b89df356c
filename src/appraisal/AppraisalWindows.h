#pragma once

// Makes the appraisal windows known by name (once, before start-up).
void registerAppraisalWindows();
