#pragma once

// Makes the setup windows known by name (once, before start-up).
void registerSetupWindows();
