#pragma once

// Makes the position and step-increment windows known by name (once, before start-up).
void registerPositionsWindows();
